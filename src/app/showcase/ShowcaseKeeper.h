#pragma once

#include "platform/object/Component.h"

namespace app {

/// Shows kept objects and scene loading: survives scene loads, reloads the scene once after
/// `ReloadAfter` seconds and reports that it is still there; a second keeper from the reloaded scene
/// removes itself.
class ShowcaseKeeper final : public platform::Component {
public:
    float ReloadAfter = 3.0f;

    template <class V>
    void Fields(V& v) {
        v("ReloadAfter", ReloadAfter);
    }

    void Awake() override;
    static ShowcaseKeeper* Instance();
    int scenesSeen() const { return scenesSeen_; }

private:
    void Reload();
    platform::Routine WatchScenes();

    int scenesSeen_ = 0;
};

}  // namespace app
