#include <vector>

#include <glm/geometric.hpp>

#include <gtest/gtest.h>

#include "LevelBot.h"
#include "LevelFixture.h"
#include "gameplay/shooter/LaserControl.h"

namespace e2e {
namespace {

using namespace platform;

float Apart(glm::vec3 a, glm::vec3 b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

class KillBeamTest : public LevelFixture, public testing::WithParamInterface<int> {};

// The shot's beam is the line the player aimed with, bounces and all, though the recoil tips the gun up;
// it ends on the body it struck, and once the shot is over the laser passes the falling body.
TEST_P(KillBeamTest, TheBeamRunsAlongTheAimedLineEndsOnTheEnemyAndClearsAfter) {
    Build(GetParam());
    control->SingleTapfunction();
    Step(5);
    LevelBot bot(
        *control, [this](int frames) { Step(frames); }, [this](glm::vec3 at) { TapGround(at); });
    ASSERT_TRUE(bot.AimAtAnEnemy());
    Step(2);
    auto* laser = control->GetComponent<Ricochet::LaserControl>();
    const std::vector<glm::vec3> aimed = laser->lr->positions();
    control->FireBtn();
    Step(1);
    ASSERT_TRUE(laser->rayHitEnemy) << "struck";
    const GameObject* struck = laser->rayHitEnemy.Get();
    const glm::vec3 enemy = struck->transform().position();
    Step(10);  // past the muzzle flash, in the recoil
    ASSERT_TRUE(laser->lr->enabled());
    const std::vector<glm::vec3> beam = laser->lr->positions();
    ASSERT_EQ(beam.size(), aimed.size());
    for (std::size_t i = 0; i < beam.size(); ++i) {
        EXPECT_LT(Apart(beam[i], aimed[i]), 0.3f) << "point " << i;
        EXPECT_LT(beam[i].y, 2.0f) << "below the walls' tops";
    }
    EXPECT_LT(Apart(beam.back(), enemy), 0.8f) << "ends on the enemy";
    StepSeconds(1.0);
    EXPECT_NE(laser->hit.gameObject(), struck) << "the laser passes the falling body";
    EXPECT_GT(Apart(laser->lr->positions().back(), beam.back()), 0.3f) << "the beam is gone from it";
}

INSTANTIATE_TEST_SUITE_P(StraightAndBounced, KillBeamTest, testing::Values(1, 3),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param == 1 ? "Straight" : "Bounced";
                         });

}  // namespace
}  // namespace e2e
