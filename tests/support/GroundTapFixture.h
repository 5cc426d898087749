#pragma once

#include <glm/vec3.hpp>

#include "support/EngineFixture.h"

namespace testing_support {

/// The engine fixture for scenes played through the floor: taps go through the input service where the
/// main camera sees a ground point, as a finger's would.
class GroundTapFixture : public EngineFixture {
protected:
    using EngineFixture::EngineFixture;

    /// Taps the screen where the main camera sees `ground`: down this frame, up the next.
    void TapGround(glm::vec3 ground);
};

}  // namespace testing_support
