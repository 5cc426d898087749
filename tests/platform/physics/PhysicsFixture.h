/*
 * Gives the tests that drive a physics world directly their frame length, a vector comparison, a
 * short way to describe a body, and a fixture with a world and its captured log.
 */
#pragma once

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>
#include <glm/vec3.hpp>

#include "platform/physics/PhysicsWorld.h"
#include "support/LogCapture.h"

namespace physics_test {

inline constexpr float kFrame = 1.0f / 60.0f;

inline void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

inline platform::BodyDesc Desc(glm::vec3 position, platform::BodyKind kind = platform::BodyKind::Static,
                               int layer = 0, std::uint64_t owner = 0) {
    // Fields not set here keep their defaults, so a test states only what matters to it.
    platform::BodyDesc desc;
    desc.pose.position = position;
    desc.kind = kind;
    desc.layer = layer;
    desc.ownerKey = owner;
    return desc;
}

/// A world, the log it writes, and frame stepping that gathers every trigger event.
class PhysicsFixture : public ::testing::Test {
protected:
    std::vector<platform::TriggerEvent> StepFrames(int frames) {
        std::vector<platform::TriggerEvent> events;
        for (int i = 0; i < frames; ++i) {
            // Events are appended in frame order, so one raised in an early frame is still there
            // at the end.
            for (const platform::TriggerEvent& event : world.Step(kFrame)) events.push_back(event);
        }
        return events;
    }

    // Declared before the world, so it is built first and destroyed last.
    testing_support::LogCapture log;
    platform::PhysicsWorld world;
};

}  // namespace physics_test
