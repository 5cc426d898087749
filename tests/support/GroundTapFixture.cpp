/*
 * Feeds taps and key presses to the engine's input service, stepping a frame after each event so
 * that press and release fall in separate frames.
 */
#include "support/GroundTapFixture.h"

#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"

namespace testing_support {

void GroundTapFixture::TapGround(glm::vec3 ground) {
    // Projected once, so the release lands on the press's screen point even if the camera moves in
    // between.
    const glm::vec2 screen(platform::Camera::main()->WorldToScreenPoint(ground));
    auto& input = engine().Service<platform::InputSystem>();
    input.Feed(platform::PointerEvent{platform::PointerEvent::Kind::Down, 0, screen});
    Step();
    input.Feed(platform::PointerEvent{platform::PointerEvent::Kind::Up, 0, screen});
    Step();
}

void GroundTapFixture::PressKey(platform::KeyCode key) {
    auto& input = engine().Service<platform::InputSystem>();
    input.Feed(platform::KeyEvent{key, true});
    Step();
    input.Feed(platform::KeyEvent{key, false});
    Step();
}

}  // namespace testing_support
