#pragma once

#include "platform/object/Component.h"

namespace platform {

/// The ears of a scene, carried by its camera. Its pause silences all audio of the current engine at once;
/// each source keeps its own state and goes on from where it was when the pause lifts.
class AudioListener final : public Component {
public:
    static void SetPause(bool paused);
    static bool pause();
};

}  // namespace platform
