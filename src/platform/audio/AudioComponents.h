#pragma once

namespace platform {

class ComponentRegistry;

/// AudioSource (with its Play, Pause, UnPause and Stop operations for authored calls) and AudioListener.
void RegisterAudioComponents(ComponentRegistry& registry);

}  // namespace platform
