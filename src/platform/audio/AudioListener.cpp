/*
 * Forwards the static pause calls to the current engine's AudioSystem, so no listener object is
 * needed.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"

namespace platform {

void AudioListener::SetPause(bool paused) {
    AudioSystem::Current().SetPaused(paused);
}

bool AudioListener::pause() {
    return AudioSystem::Current().Paused();
}

}  // namespace platform
