/*
 * Registers both audio components by name and binds four operation names to AudioSource member
 * functions, so authored calls can reach them; AudioListener gets no operations.
 */
#include "platform/audio/AudioComponents.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/ComponentRegistry.h"

namespace platform {

void RegisterAudioComponents(ComponentRegistry& registry) {
    registry.Register<AudioSource>("AudioSource")
        .Operation("Play", &AudioSource::Play)
        .Operation("Pause", &AudioSource::Pause)
        .Operation("UnPause", &AudioSource::UnPause)
        .Operation("Stop", &AudioSource::Stop);
    registry.Register<AudioListener>("AudioListener");
}

}  // namespace platform
