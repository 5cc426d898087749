/*
 * Drives the player's character through taps, buttons and the horizontal axis, and checks what it
 * does by its agent, its animator flags, the laser and the pop-ups. A double tap moves or is
 * refused, a single tap raises the gun, and a shot counts only in that stance. The same character
 * serves for a whole test, so steps that follow one another depend on the state left behind. Input
 * takes effect over frames, so most checks come after a Step.
 */
#include <cmath>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "ShooterFixture.h"
#include "gameplay/shooter/PlayerAnimation.h"
#include "platform/anim/Animator.h"
#include "platform/input/InputSystem.h"

namespace shooter_test {
namespace {

using namespace platform;
using Ricochet::CharacterController;

class CharacterControllerTest : public ShooterFixture {
protected:
    void SetUp() override {
        control = Player({0, 0, 0});
        Step(2);
    }

    // The two taps follow each other directly, so they count as one chain. A further TapGround
    // straight afterwards would be the third of that chain.
    void DoubleTap(glm::vec3 ground) {
        TapGround(ground);
        TapGround(ground);
    }

    bool Param(const char* name) const { return control->GetComponent<Animator>()->GetBool(name); }
    GameObject& gunObject() const { return *laser()->gunTransfrom->gameObject(); }
    /// Degrees turned clockwise in a second with the axis held from facing north.
    float TurnFor(float axis) {
        control->transform().SetEulerAngles({0, 0, 0});
        engine().Service<InputSystem>().SetVirtualAxis("Horizontal", axis);
        // 60 frames make the one second. The axis is then let go and one more frame run, so that
        // the next measurement does not start with a turn still held.
        Step(60);
        engine().Service<InputSystem>().SetVirtualAxis("Horizontal", 0);
        Step();
        const glm::vec3 forward = control->transform().forward();
        // With x first and z second, north (+z) is 0 and east (+x) is 90 degrees. The angle is
        // unique only up to half a turn, so keep the speeds below 180 degrees a second.
        return glm::degrees(std::atan2(forward.x, forward.z));
    }

    CharacterController* control = nullptr;
};

TEST_F(CharacterControllerTest, ADoubleTapMovesWithinEighteenUnitsAndRefusesBeyond) {
    struct Case {
        float distance;
        bool moves;
    };
    // The refused distance comes first, while the agent has no path yet. After the move that
    // succeeds, the check that the character stays would find the earlier path.
    for (const Case c : {Case{18.01f, false}, Case{18.0f, true}}) {
        SCOPED_TRACE(c.distance);
        // The tap lands on the floor's origin, under the screen's centre pixel; the character stands on
        // the mesh a little above the floor, and the reach is a straight line.
        const glm::vec3 target{0, 0, 0};
        // The first warp only serves to read how high the character stands there. The second
        // shortens the distance along the floor so that the straight line is exact: with a height
        // of 0.5 and a reach of 18, it is the root of 323.75, about 17.99.
        control->agent->Warp({0, 0, -c.distance});
        const float height = control->transform().position().y;
        control->agent->Warp({0, 0, -std::sqrt(c.distance * c.distance - height * height)});
        Step();
        DoubleTap(target);
        EXPECT_EQ(popUp->activeSelf(), !c.moves);
        if (c.moves) {
            EXPECT_NEAR(glm::distance(control->agent->destination(), target), 0.0f, 0.3f);
            EXPECT_TRUE(marker->activeSelf());
            EXPECT_NEAR(marker->transform().position().y, CharacterController::kMarkerLift, 0.01f);
            EXPECT_TRUE(Param("run"));
        } else {
            // Both are asked because a path that is still being worked out is not yet one the
            // agent has.
            EXPECT_FALSE(control->agent->pathPending() || control->agent->hasPath()) << "the character stays";
            StepSeconds(1.05);
            EXPECT_FALSE(popUp->activeSelf()) << "the pop-up hides itself after 1 s";
        }
    }
}

// A double tap on the sky, past the arena, used to do nothing at all: it says where to tap instead.
TEST_F(CharacterControllerTest, ADoubleTapThatMissesTheFloorSaysSo) {
    GameObject* offFloor = GameObject::Create("Off floor");
    offFloor->SetActive(false);
    // A pop-up made for this test and hidden at first, so that it can only become active through
    // the controller.
    control->OffFloorPopUp.Reset(offFloor);
    DoubleTap({0, 60, 90});  // high above the far end: the ray meets nothing
    EXPECT_TRUE(offFloor->activeSelf());
    EXPECT_FALSE(popUp->activeSelf());
    EXPECT_FALSE(control->agent->pathPending() || control->agent->hasPath()) << "the character stays";
    StepSeconds(1.05);
    EXPECT_FALSE(offFloor->activeSelf()) << "the pop-up hides itself after 1 s";
    DoubleTap({0, 0, 25});
    EXPECT_TRUE(popUp->activeSelf()) << "too far is still too far";
    EXPECT_FALSE(offFloor->activeSelf());
}

TEST_F(CharacterControllerTest, OnlyATapCountOfTwoActs) {
    const glm::vec3 far{0, 0, 25};
    DoubleTap(far);
    ASSERT_TRUE(popUp->activeSelf());
    // Hidden by hand, so that a second refusal would be seen as the pop-up coming back.
    popUp->SetActive(false);
    TapGround(far);  // the third tap of the chain
    EXPECT_FALSE(popUp->activeSelf()) << "a triple tap neither moves nor refuses";
}

TEST_F(CharacterControllerTest, TheStanceShowsTheGunUntilADoubleTapAndKeepsTheDragControl) {
    EXPECT_FALSE(gunObject().activeSelf()) << "hidden from the first frame";
    control->SingleTapfunction();
    EXPECT_TRUE(control->canShoot);
    EXPECT_TRUE(gunObject().activeSelf());
    EXPECT_TRUE(Param("Shoot"));
    EXPECT_TRUE(control->DragBtn->enabled()) << "the turn pad stays while aiming";
    Step();
    EXPECT_TRUE(gunObject().activeSelf()) << "standing keeps the stance";
    TapGround({3, 0, 3});
    EXPECT_TRUE(control->DragBtn->enabled());
    // 30 units is beyond the reach of 18, so this tap is refused, yet the gun goes away all the
    // same.
    DoubleTap({0, 0, 30});
    EXPECT_FALSE(control->canShoot) << "even a refused double tap leaves the stance";
}

TEST_F(CharacterControllerTest, AShotOpensAFourTenthsWindowOnlyWithTheGunShownAndTheFirstEndCloses) {
    Ricochet::LaserControl& shot = *laser();
    control->FireBtn();
    Step();
    EXPECT_FALSE(shot.fire) << "no window while the gun is hidden";
    EXPECT_TRUE(shot.muzzelFlashEffect->activeSelf()) << "but the flash plays";
    // Lets the first shot's routine run out. Its end would otherwise fall into the window opened
    // next and close it early.
    StepSeconds(0.5);

    control->SingleTapfunction();
    control->FireBtn();
    Step();
    EXPECT_TRUE(shot.fire);
    EXPECT_FALSE(line()->enabled());
    StepSeconds(0.2);
    control->FireBtn();  // a second press 0.2 s into the first window
    Step();
    EXPECT_FALSE(line()->enabled()) << "the second press hides the line again";
    // The first press is now 0.4 s old and the second 0.2 s. The window closes on the first one's
    // account, although the second alone would have kept it open for another 0.2 s.
    StepSeconds(0.2);
    EXPECT_FALSE(shot.fire) << "the first routine's end closes the window";
    EXPECT_TRUE(line()->enabled()) << "the second routine brought the line back";
    EXPECT_FALSE(shot.muzzelFlashEffect->activeSelf());
}

TEST_F(CharacterControllerTest, TheHorizontalAxisTurnsAtTheRotationSpeedByTheSquareOfItsDeflection) {
    struct Case {
        float speed;
        float axis;
        float degrees;  // after one second
    };
    // The square keeps the sign of the axis: 0.5 gives 0.25 x 90 = 22.5 degrees, and -0.2 gives
    // 0.04 x 90 = 3.6 to the left. Small deflections thus aim finely while a full one still turns
    // at full speed.
    for (const Case c :
         {Case{90, 1, 90}, Case{90, -1, -90}, Case{90, 0.5f, 22.5f}, Case{90, -0.2f, -3.6f}, Case{0, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << c.speed << " " << c.axis);
        control->rotationSpeed = c.speed;
        EXPECT_NEAR(TurnFor(c.axis), c.degrees, 0.5f);
    }
}

// The laser's line sweeps past an enemy at 8 units ahead: within 1.5 units of it for some 10 degrees.
TEST_F(CharacterControllerTest, TheTurnSlowsWhileTheLaserPassesNearAStandingEnemy) {
    control->rotationSpeed = 90;
    control->SingleTapfunction();
    Step(2);
    // 0.3 squared is 0.09, so a free turn covers about 8.1 degrees. That stays within the 10 or so
    // in which the line is near the enemy, so the slower rate holds for the whole second.
    const float free = TurnFor(0.3f);
    GameObject* enemy = Enemy({0, 0, 8});
    Step(2);
    EXPECT_NEAR(TurnFor(0.3f), free * CharacterController::kLockRate, 0.1f) << "near the lock";
    // The enemy object stays where it is and only loses its tag, so the turn's return to full
    // speed depends on the tag and not on the object being gone.
    enemy->SetTag("Untagged");  // struck
    EXPECT_NEAR(TurnFor(0.3f), free, 0.1f) << "a fallen enemy is no lock";
}

}  // namespace
}  // namespace shooter_test
