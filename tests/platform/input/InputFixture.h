#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "platform/input/InputSystem.h"
#include "support/EngineFixture.h"

/// A headless engine with its input service, and short ways to feed it what a window would.
class InputFixture : public testing_support::EngineFixture {
protected:
    void Down(int finger, glm::vec2 at) {
        input.Feed(platform::PointerEvent{platform::PointerEvent::Kind::Down, finger, at});
    }
    void Move(int finger, glm::vec2 at) {
        input.Feed(platform::PointerEvent{platform::PointerEvent::Kind::Move, finger, at});
    }
    void Up(int finger, std::optional<glm::vec2> at = std::nullopt) {
        input.Feed(platform::PointerEvent{platform::PointerEvent::Kind::Up, finger, at});
    }
    void Key(platform::KeyCode key, bool down) { input.Feed(platform::KeyEvent{key, down}); }

    platform::InputSystem& input = engine().Start<platform::InputSystem>();
};
