#pragma once

#include <glm/vec3.hpp>

#include "platform/input/KeyCode.h"
#include "support/EngineFixture.h"

namespace testing_support {

/// The engine fixture for scenes played through the input service: taps where the main camera sees a
/// ground point, as a finger's would, and key presses.
class GroundTapFixture : public EngineFixture {
protected:
    using EngineFixture::EngineFixture;

    /// Taps the screen where the main camera sees `ground`: down this frame, up the next.
    void TapGround(glm::vec3 ground);
    /// Presses and releases a key: down this frame, up the next.
    void PressKey(platform::KeyCode key);
};

}  // namespace testing_support
