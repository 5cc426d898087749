/*
 * Checks how the camera trails a player who is moved by hand: it eases over short moves, jumps
 * over long ones and keeps its rotation. The tests compare the camera's position with the one
 * FollowCamera would settle at, and project floor points to see what stays in view when the screen
 * turns upright.
 */
#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "ShooterFixture.h"
#include "gameplay/shooter/FollowCamera.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/render/Camera.h"

namespace shooter_test {
namespace {

using namespace platform;
using Ricochet::FollowCamera;

/// The fixture's camera following the player, who is moved by hand.
class FollowCameraTest : public ShooterFixture {
protected:
    void SetUp() override {
        control = Player({0, 0, 0});
        control->GetComponent<NavMeshAgent>()->SetEnabled(false);  // moved by hand
        view = GameObject::Find("Main Camera")->AddComponent<FollowCamera>();
        camera = view->GetComponent<Camera>();
        Step(60);
    }
    // Distance still to go. The target is computed afresh from the player's position and the
    // camera's aspect, so it stays right after a move or a resize.
    float ToSettled() const {
        const glm::vec3 settled = view->SettledPosition(control->transform().position(), camera->aspect());
        return glm::distance(view->transform().position(), settled);
    }
    /// Whether a point on the floor `aside` units east of the player is drawn on the screen.
    bool OnScreen(float aside) {
        const glm::vec3 point =
            camera->WorldToScreenPoint(control->transform().position() + glm::vec3(aside, 0, 0));
        // A point behind the camera can still project inside the screen's width, so its depth must
        // be positive too.
        return point.z > 0.0f && point.x >= 0.0f &&
               point.x <= static_cast<float>(engine().settings().screenWidth);
    }

    Ricochet::CharacterController* control = nullptr;
    FollowCamera* view = nullptr;
    Camera* camera = nullptr;
};

TEST_F(FollowCameraTest, TheCameraEasesAfterTheCharacterWithNorthUpAndJumpsAfterALongMove) {
    EXPECT_LT(ToSettled(), 0.01f);
    const glm::quat looking = view->transform().rotation();
    control->transform().SetPosition({5, 0, 3});
    Step();
    EXPECT_GT(ToSettled(), 1.0f) << "eases, not snaps";
    Step(60);
    EXPECT_LT(ToSettled(), 0.01f);
    EXPECT_EQ(view->transform().rotation(), looking) << "turning or walking never spins the view";
    // Forty units in one go, against about 5.8 in the move that was eased.
    control->transform().SetPosition({45, 0, 3});
    Step();
    EXPECT_LT(ToSettled(), 0.01f) << "a jump past JumpDistance";
}

TEST_F(FollowCameraTest, UprightTheCameraClimbsSoTheSameWidthAroundTheCharacterStaysInView) {
    ASSERT_TRUE(OnScreen(8.0f) && OnScreen(-8.0f)) << "sideways";
    const float sideways = view->transform().position().y;
    // The aspect falls to 720/1280 = 0.5625, so the same width needs a higher camera.
    engine().SetScreenSize(720, 1280);
    Step(60);
    EXPECT_GT(view->transform().position().y, sideways);
    EXPECT_TRUE(OnScreen(8.0f) && OnScreen(-8.0f)) << "upright";
}

}  // namespace
}  // namespace shooter_test
