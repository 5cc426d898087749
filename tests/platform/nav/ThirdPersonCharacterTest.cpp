/*
 * Checks how a character turns and what it passes to its animator. A small helper component calls
 * Move each frame with values set by the test, so a test changes those values, steps the engine
 * and reads the result. The animator is optional and added only by the tests that need it.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/nav/ThirdPersonCharacter.h"
#include "platform/object/GameObject.h"
#include "platform/physics/PhysicsSystem.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

/// Moves its character every frame with a fixed world velocity, as an enemy brain does.
class Steer final : public Component {
public:
    glm::vec3 velocity{0.0f};
    bool crouch = false;
    bool jump = false;
    void Update() override { GetComponent<ThirdPersonCharacter>()->Move(velocity, crouch, jump); }
};

// Yaw in degrees: 0 faces +z, 90 faces +x, and a left turn is negative.
float Heading(const Transform& t) {
    return glm::degrees(std::atan2(t.forward().x, t.forward().z));
}

class ThirdPersonCharacterTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        engine().Start<PhysicsSystem>();
        engine().Start<AnimatorSystem>();
        body = GameObject::Create("Enemy");
        character = body->AddComponent<ThirdPersonCharacter>();
        steer = body->AddComponent<Steer>();
    }

    Animator* AddAnimator() {
        auto* animator = body->AddComponent<Animator>();
        animator->SetController(AnimatorController::Parse(R"({
          "parameters": [{"name": "Forward", "type": "Float"}, {"name": "Turn", "type": "Float"},
                         {"name": "Crouch", "type": "Bool"}, {"name": "Jump", "type": "Trigger"}],
          "states": [{"name": "Locomotion"}]})",
                                                          "Locomotion"));
        // Awake is called by hand because the character was added in SetUp, before there was an
        // animator to find.
        character->Awake();  // finds the animator added after it
        return animator;
    }

    GameObject* body = nullptr;
    ThirdPersonCharacter* character = nullptr;
    Steer* steer = nullptr;
};

TEST_F(ThirdPersonCharacterTest, TurnsTowardsTheMovementAtItsTurnSpeedAndReportsForwardAndTurn) {
    struct Case {
        const char* what;
        glm::vec3 velocity;
        float forward;
        float turn;
        float degreesPerFrame;  // standing turn speed 180, moving 360
    };
    // The frame rate is 60, so 180 degrees per second is 3 degrees a frame. The turn rate grows
    // with the forward share: half right ahead gives 3 + 3 * 0.707, about 5.12 degrees. The slow
    // left case still reports a full quarter turn, so the turn amount depends on direction, not on
    // speed.
    const Case cases[] = {
        {"ahead", {0, 0, 2}, 1.0f, 0.0f, 0.0f},
        {"to the right", {1, 0, 0}, 0.0f, glm::half_pi<float>(), 3.0f},
        {"to the left, slowly", {-0.5f, 0, 0}, 0.0f, -glm::half_pi<float>(), -3.0f},
        {"half right ahead",
         {1, 0, 1},
         std::sqrt(0.5f),
         glm::quarter_pi<float>(),
         3.0f + 3.0f * std::sqrt(0.5f)},
        {"standing", {0, 0, 0}, 0.0f, 0.0f, 0.0f},
    };
    Animator* animator = AddAnimator();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts facing +z again, otherwise the turn of the previous one would add to
        // its heading.
        body->transform().SetEulerAngles({0, 0, 0});
        steer->velocity = c.velocity;
        Step();
        EXPECT_NEAR(character->forwardAmount(), c.forward, 1e-4f);
        EXPECT_NEAR(character->turnAmount(), c.turn, 1e-4f);
        EXPECT_NEAR(animator->GetFloat("Forward"), c.forward, 1e-4f);
        EXPECT_NEAR(animator->GetFloat("Turn"), c.turn, 1e-4f);
        EXPECT_NEAR(Heading(body->transform()), c.degreesPerFrame, 1e-3f);
    }
    EXPECT_FALSE(log.Contains("", LogLevel::Warning));
}

TEST_F(ThirdPersonCharacterTest, EndsFacingTheMovementWithoutOvershooting) {
    steer->velocity = {-1, 0, -1};
    // The turn of 135 degrees takes less than 0.75 s even at the standing rate. The remaining time
    // would reveal swinging past the goal.
    StepSeconds(2.0);
    EXPECT_NEAR(std::abs(Heading(body->transform())), 135.0f, 1e-2f);
    EXPECT_NEAR(character->turnAmount(), 0.0f, 1e-3f);
    EXPECT_NEAR(character->forwardAmount(), 1.0f, 1e-3f) << "a velocity longer than 1 counts as 1";
}

TEST_F(ThirdPersonCharacterTest, CrouchAndJumpReachTheAnimatorOnlyWhenAskedFor) {
    Animator* animator = AddAnimator();
    steer->crouch = true;
    steer->jump = true;
    Step();
    EXPECT_TRUE(animator->GetBool("Crouch"));
    EXPECT_TRUE(animator->GetBool("Jump"));
    // The controller has a single state and no transition that could use up the trigger, so it is
    // cleared by hand. Otherwise the last check would see the old jump.
    animator->ResetTrigger("Jump");
    steer->jump = false;
    steer->crouch = false;
    Step();
    EXPECT_FALSE(animator->GetBool("Crouch"));
    EXPECT_FALSE(animator->GetBool("Jump"));
}

TEST_F(ThirdPersonCharacterTest, WithoutAnAnimatorItStillTurnsAndLogsNothing) {
    log.Clear();
    steer->velocity = {1, 0, 0};
    StepSeconds(1.0);
    // Forward speed is zero at first, yet the turn must begin anyway and be finished within the
    // second.
    EXPECT_NEAR(Heading(body->transform()), 90.0f, 1e-2f);
    // Turns each logged line into a failure that shows its text.
    for (const auto& line : log.Lines()) ADD_FAILURE() << line.text;
}

}  // namespace
