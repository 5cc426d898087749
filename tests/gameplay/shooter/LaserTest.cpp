/*
 * Checks the straight laser shot: what the line is drawn to, what a shot kills and when a kill is
 * counted. The player faces +z with the gun raised, and a shot happens only in a step taken while
 * `fire` is set. A hit enemy loses its tag at once but is hidden and added to the controller's
 * count two seconds later, so the tests step past that delay before reading the count.
 */
#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "ShooterFixture.h"
#include "platform/anim/Animator.h"
#include "platform/nav/NavMeshAgent.h"

namespace shooter_test {
namespace {

using namespace platform;

/// The player at the origin facing +z with the gun raised.
class LaserTest : public ShooterFixture {
protected:
    void SetUp() override {
        Player({0, 0, 0})->SingleTapfunction();
        Step();
    }

    /// Opens the shot window for one frame, as the fire control does.
    void FireOneFrame() {
        // The flag is cleared by hand after the step, as otherwise later steps would go on firing.
        laser()->fire = true;
        Step();
        laser()->fire = false;
    }
};

TEST_F(LaserTest, AimingAtAnEnemyWithoutFiringTurnsTheLineWithoutHarm) {
    GameObject* enemy = Enemy({0, 0, 8});
    Step(2);
    EXPECT_EQ(line()->color(), kOnTargetLook);
    EXPECT_NEAR(line()->GetPosition(1).z, 8.0f - 0.4f, 0.01f) << "drawn to the enemy's body";
    EXPECT_EQ(enemy->tag(), "Enemy");
    EXPECT_FALSE(laser()->enemyOnSight);
    // Longer than the two seconds a kill takes to be counted, so a wrongly started one would show.
    StepSeconds(2.5);
    EXPECT_EQ(controller->numberOfEnemies, 0);
}

// The gun sits 0.7 ahead of the body; a wall whose face lies between them is the first thing the shot
// meets, and a gun tipped up by the recoil still shoots level.
TEST_F(LaserTest, AShotStartsFromTheBodyLevelWithTheGunSoAGunPastAWallMeetsIt) {
    // The near face is at 1.0 - 0.4 = 0.6, just short of the gun at 0.7. A ray started at the gun
    // would begin inside the wall.
    Block({0, 1, 1.0f}, {6, 2, 0.8f});  // its near face between the body and the gun
    GameObject* enemy = Enemy({0, 0, 8});
    laser()->gunTransfrom->SetLocalEulerAngles({-20, 0, 0});
    FireOneFrame();
    EXPECT_EQ(enemy->tag(), "Enemy") << "not shot through the wall";
    EXPECT_TRUE(laser()->reflectOnSight);
    EXPECT_LT(laser()->hit.point.z, laser()->gunTransfrom->position().z) << "met before the gun";
    EXPECT_NEAR(laser()->hit.point.y, laser()->gunTransfrom->position().y, 0.01f) << "level";
}

TEST_F(LaserTest, FiringAtAWallKillsNothingByTheLaser) {
    // The gun's bouncing shot can kill as well, so it is switched off to leave the laser alone.
    gun()->SetEnabled(false);
    Block({0, 1, 6}, {10, 2, 0.5f});
    GameObject* enemy = Enemy({0, 0, 9});
    Step();
    FireOneFrame();
    EXPECT_TRUE(laser()->reflectOnSight);
    EXPECT_EQ(line()->color(), kNormalLook);
    EXPECT_EQ(enemy->tag(), "Enemy");
}

TEST_F(LaserTest, EachKillIsCountedTwoSecondsAfterItself) {
    GameObject* first = Enemy({0, 0, 8});
    GameObject* second = Enemy({3, 0, 8});
    Step();
    FireOneFrame();
    EXPECT_EQ(first->tag(), "Untagged");
    EXPECT_TRUE(first->GetComponent<Animator>()->GetBool("Die"));
    EXPECT_FALSE(first->GetComponent<Animator>()->GetBool("Shoot"));
    EXPECT_EQ(first->GetComponent<NavMeshAgent>()->speed, 0.0f);
    EXPECT_TRUE(laser()->enemyOnSight);
    EXPECT_EQ(laser()->rayHitEnemy.Get(), first);

    // Moves the second kill about a second after the first, so that the two removals can be told
    // apart.
    StepSeconds(1.0);
    laser()->transform().LookAt({3, 0, 8});
    Step();
    FireOneFrame();
    EXPECT_EQ(second->tag(), "Untagged");

    blood->SetActive(true);
    // About 1.98 s have passed since the first kill, counting the two single frames. The next 0.1
    // s crosses its two seconds, while the second kill is only about 1.05 s old.
    StepSeconds(0.95);
    EXPECT_EQ(controller->numberOfEnemies, 0) << "nothing counts before its removal";
    StepSeconds(0.1);
    EXPECT_EQ(controller->numberOfEnemies, 1);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    EXPECT_FALSE(blood->activeSelf());
    StepSeconds(1.0);
    EXPECT_EQ(controller->numberOfEnemies, 2);
    EXPECT_FALSE(second->activeSelf());
}

TEST_F(LaserTest, ADyingEnemyCannotBeKilledTwice) {
    Enemy({0, 0, 8});
    Step();
    FireOneFrame();
    // The first shot has already taken the Enemy tag away, so this one finds nothing to kill.
    FireOneFrame();
    StepSeconds(2.5);
    EXPECT_EQ(controller->numberOfEnemies, 1);
}

TEST_F(LaserTest, AKillOfAnEnemyWithoutAnimatorOrAgentLogsAndStillCounts) {
    // A plain block with the Enemy tag: the tag alone makes it a target, and the absent components
    // cost two logged errors but not the kill.
    GameObject* bare = Block({0, 1, 8}, {1, 2, 1}, "Enemy");
    Step();
    FireOneFrame();
    log.ExpectError("has no Animator");
    log.ExpectError("has no NavMeshAgent");
    StepSeconds(2.1);
    EXPECT_EQ(controller->numberOfEnemies, 1);
    EXPECT_FALSE(bare->activeSelf());
}

TEST_F(LaserTest, TheLineRunsToTheEndOfItsReachOnAMissAndToAPlainObject) {
    Step();
    EXPECT_EQ(line()->positionCount(), 2);
    EXPECT_NEAR(line()->GetPosition(1).z, Ricochet::LaserControl::kMissLength, 1.0f);
    Block({0, 1, 5}, {2, 2, 0.5f}, "Untagged");
    Step(2);
    // The block's near face: 5 - 0.25.
    EXPECT_NEAR(line()->GetPosition(1).z, 4.75f, 0.01f);
    EXPECT_FALSE(laser()->reflectOnSight);
}

}  // namespace
}  // namespace shooter_test
