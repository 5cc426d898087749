/*
 * Registers VideoPlayer under its own name and binds its Play, Pause and Stop methods to
 * operations spelled the same way.
 */
#include "platform/video/VideoComponents.h"

#include "platform/object/ComponentRegistry.h"
#include "platform/video/VideoPlayer.h"

namespace platform {

void RegisterVideoComponents(ComponentRegistry& registry) {
    registry.Register<VideoPlayer>("VideoPlayer")
        .Operation("Play", &VideoPlayer::Play)
        .Operation("Pause", &VideoPlayer::Pause)
        .Operation("Stop", &VideoPlayer::Stop);
}

}  // namespace platform
