/*
 * Checks the gun's aim line, which bounces off walls, and the shot that follows it. Aim builds a
 * player turned to a chosen angle, the tests place walls and enemies in the line's path, and the
 * resulting points, colour and hit count are read back after a step or two.
 */
#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "ShooterFixture.h"

namespace shooter_test {
namespace {

using namespace platform;

class GunTest : public ShooterFixture {
protected:
    /// The player at the origin turned `yaw` degrees from +z, gun raised.
    void Aim(float yaw) {
        auto* control = Player({0, 0, 0});
        control->transform().SetEulerAngles({0, yaw, 0});
        control->SingleTapfunction();
    }
    /// Where the shot leaves from: the body's middle, level with the muzzle.
    glm::vec3 muzzle() const { return laser()->ShotFrom(gun()->m_muzzle->transform()).origin; }
};

TEST_F(GunTest, AWallBeyondTheAimDistanceGivesOneSegmentFadingOutInMidAir) {
    Aim(0);
    // The wall's near face is at z = 14.75, beyond the aim distance, so the line ends in the air
    // with no hit counted.
    Block({0, 1, 15}, {10, 2, 0.5f});
    Step(2);
    ASSERT_TRUE(laser()->reflectOnSight);
    EXPECT_EQ(gun()->m_aimLines, 0);
    ASSERT_EQ(line()->positionCount(), 2);
    EXPECT_NEAR(glm::distance(line()->GetPosition(1), muzzle()), gun()->m_aimDistance, 1e-3f);
    EXPECT_EQ(line()->fadeOut(), Ricochet::Gun::kFadeLength) << "a reach, not a hit";
}

TEST_F(GunTest, ACorridorStopsTheLineAtEightHits) {
    Aim(45);
    // The inner faces lie at x = 1.25 and -1.25. At 45 degrees the first hit comes 1.25 north and
    // each later one 2.5 further, so the eighth is at 1.25 + 7 × 2.5 = 18.75, well before the
    // walls end at z = 50.
    Block({1.5f, 1, 20}, {0.5f, 2, 60});
    Block({-1.5f, 1, 20}, {0.5f, 2, 60});
    Step(2);
    EXPECT_EQ(gun()->m_aimLines, Ricochet::Gun::kMaxHits);
    ASSERT_EQ(line()->positionCount(), Ricochet::Gun::kMaxHits + 1) << "no ninth segment";
    EXPECT_NEAR(std::abs(line()->GetPosition(8).x), 1.25f, 1e-3f) << "the eighth hit, on a wall, ends it";
    EXPECT_EQ(line()->fadeOut(), 0.0f) << "ending on a wall, drawn whole";
    EXPECT_NEAR(line()->GetPosition(0).z, muzzle().z, 1e-4f);
}

/// Two walls bend the line twice, onto an enemy west of the player.
class TwoBounceTest : public GunTest {
protected:
    void SetUp() override {
        Aim(45);
        // Seen from above as (x, z), the line leaves (0, 0), meets this wall's face at (2.75,
        // 2.75) and the next wall's at (-2.25, 7.75), then heads south-west through (-5, 5), where
        // the enemy stands.
        Block({3, 1, 3}, {0.5f, 2, 8});
        Block({0, 1, 8}, {12, 2, 0.5f});
        enemy = Enemy({-5, 0, 5});
        Step(2);
    }
    GameObject* enemy = nullptr;
};

TEST_F(TwoBounceTest, TheLineTakesTheOnTargetLookAndAShotKillsPastTheBounces) {
    // Two walls and the enemy make three hits, so point 3 is the end of the line.
    EXPECT_EQ(gun()->m_aimLines, 3);
    EXPECT_EQ(line()->color(), kOnTargetLook);
    EXPECT_NEAR(line()->GetPosition(3).x, -5.0f + 0.4f * 0.707f, 0.2f) << "ends on the enemy";
    laser()->fire = true;
    Step();
    laser()->fire = false;
    EXPECT_EQ(enemy->tag(), "Untagged");
    EXPECT_TRUE(laser()->enemyOnSight);
    EXPECT_EQ(gun()->currentEnemy.Get()->gameObject(), enemy);
    StepSeconds(2.1);
    EXPECT_EQ(controller->numberOfEnemies, 1);
    EXPECT_FALSE(enemy->activeSelf());
}

TEST_F(TwoBounceTest, APlainObjectEndsTheLine) {
    // The block sits on the last stretch, between the second wall and the enemy. The line reaches
    // its corner near (-3.5, 6.5).
    Block({-3.75f, 1, 6.25f}, {0.5f, 2, 0.5f}, "Untagged");
    Step(2);
    EXPECT_EQ(line()->color(), kNormalLook);
    EXPECT_EQ(line()->positionCount(), 4);
    EXPECT_NEAR(line()->GetPosition(3).x, -3.5f, 0.3f);
    laser()->fire = true;
    Step();
    EXPECT_EQ(enemy->tag(), "Enemy");
}

}  // namespace
}  // namespace shooter_test
