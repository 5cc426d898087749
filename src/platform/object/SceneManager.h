#pragma once

#include <memory>
#include <string_view>

#include "platform/object/AsyncOperation.h"
#include "platform/object/Scene.h"

namespace platform {

/// Scene switching on the current engine. Scenes are files "<assets>/Scenes/<name>.json".
class SceneManager {
public:
    /// Replaces all loaded scenes (but kept objects) at the end of this frame.
    static void LoadScene(std::string_view name);
    /// Loads in the background; none (with an error) when the scene does not exist.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static Scene GetActiveScene();
};

}  // namespace platform
