/*
 * Drives one enemy brain frame by frame and checks the mood it shows, its speed and its shots.
 * SetUp builds the player and the enemy; PlayerAt then fixes the distance between them and runs
 * one frame, so a test is mostly a sequence of distances followed by checks on the brain, the
 * health bar and the game state. Losing, winning and pausing go through the shared GameManager,
 * whose state has to be reset between the cases of one test. The last tests cover which brain and
 * which player count as the current instance.
 */
#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <functional>

#include "ShooterFixture.h"
#include "core/GameManager.h"
#include "gameplay/shooter/EnemyCollisionDetection.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/SpriteRenderer.h"

namespace shooter_test {
namespace {

using namespace platform;
using Ricochet::AICharacterControl;
using VantrelInteractive::Tavrik::GameManager;
using VantrelInteractive::Tavrik::GameState;

/// One enemy brain at the origin; the player is put where each case wants it.
class EnemyAITest : public ShooterFixture {
protected:
    void SetUp() override {
        // The player comes first because the fixture hands its latest player to the brain that
        // Enemy builds. Twenty units is beyond the distance at which a chase ends.
        control = Player({0, 0, -20});
        enemy = Enemy({0, 0, 0}, true);
        brain = enemy->GetComponent<AICharacterControl>();
        flash = GameObject::Create("Enemy Flash");
        flash->SetActive(false);
        brain->muzzelFlashEffect.Reset(flash);
        Step(2);
    }

    /// One frame with the enemy put back at the origin and the player `distance` east of it.
    void PlayerAt(float distance) {
        control->agent->SetEnabled(false);  // so the player stays put where the case puts it
        // The brain's agent can walk the enemy during a step, so it is put back before each frame;
        // otherwise the distance would drift from the one asked for.
        enemy->transform().SetPosition({0, 0, 0});
        control->transform().SetPosition({distance, 0, 0});
        Step();
    }
    Color ring() const { return brain->CircleSprite->color(); }
    /// Full health, the level in play again, the enemy's shot timer at 0.
    void ResetLevel() {
        // Health, timer and game state outlive a case. A timer left partly full would bring the
        // next case's first shot early.
        health->fillAmount = 1.0f;
        brain->timer = 0.0f;
        GameManager::Instance().CurrentGameState = GameState::GameResumed;
    }
    /// Stands in the enemy's range until its shots lose the level.
    void LoseToTheEnemy() {
        health->fillAmount = 1.0f;
        // The bound is 20 seconds at 60 frames a second. Twenty-three shots at 31 frames each need
        // about 713 frames, so reaching it means the enemy is not firing as expected.
        for (int frame = 0; frame < 1200 && GameManager::Instance().CurrentGameState != GameState::GameLoose;
             ++frame)
            PlayerAt(2.0f);
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_EQ(GameManager::Instance().CurrentGameState, GameState::GameLoose);
    }

    Ricochet::CharacterController* control = nullptr;
    GameObject* enemy = nullptr;
    AICharacterControl* brain = nullptr;
    GameObject* flash = nullptr;
};

TEST_F(EnemyAITest, TheThresholdsChooseTheMoodAndTheBandBetweenKeepsIt) {
    struct Case {
        float before;
        float distance;
        Color expected;
    };
    // A chase starts below 5 and lasts up to and including 6; an attack starts below 4. So 5.0
    // stays a patrol when coming from 10 and stays a chase when coming from 4.5.
    const Case cases[] = {
        {10.0f, 3.99f, AICharacterControl::kAttackColour}, {10.0f, 4.0f, AICharacterControl::kChaseColour},
        {4.5f, 5.0f, AICharacterControl::kChaseColour},    {4.5f, 6.0f, AICharacterControl::kChaseColour},
        {10.0f, 5.0f, AICharacterControl::kPatrolColour},  {10.0f, 6.0f, AICharacterControl::kPatrolColour},
        {4.5f, 6.01f, AICharacterControl::kPatrolColour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " then " << c.distance);
        PlayerAt(c.before);
        PlayerAt(c.distance);
        EXPECT_EQ(ring(), c.expected);
    }
}

TEST_F(EnemyAITest, ChasingRunsAtThePlayerAndPatrollingWalks) {
    PlayerAt(4.5f);
    EXPECT_EQ(brain->agent->speed, AICharacterControl::kChaseSpeed);
    EXPECT_TRUE(brain->EnemyAnimator->GetBool("Run"));
    PlayerAt(12.0f);
    PlayerAt(12.0f);
    EXPECT_EQ(brain->agent->speed, AICharacterControl::kPatrolSpeed);
    EXPECT_TRUE(brain->EnemyAnimator->GetBool("Walk"));
    EXPECT_FALSE(brain->EnemyAnimator->GetBool("Run"));
}

TEST_F(EnemyAITest, AttackShowsTheBloodAndTheTwentyThirdShotLoses) {
    health->fillAmount = 1.0f;
    PlayerAt(2.0f);
    EXPECT_TRUE(blood->activeSelf());
    // A shot is counted by the drop in health it causes. The limit of 30 lies above the expected
    // 23, so a late loss shows up as a wrong count.
    int shots = 0;
    float last = health->fillAmount;
    while (GameManager::Instance().CurrentGameState != GameState::GameLoose && shots < 30) {
        PlayerAt(2.0f);
        if (health->fillAmount < last) {
            ++shots;
            last = health->fillAmount;
        }
    }
    EXPECT_EQ(shots, 23);
    EXPECT_NEAR(health->fillAmount, 1.0f - 23 * AICharacterControl::kShotDamage, 1e-4f);
    EXPECT_EQ(GameManager::Instance().CurrentGameState, GameState::GameLoose);
}

// Under the revive offer, the end panel or the pause panel nobody is playing: an enemy in range that
// fired on would flash and sound over the panel and report the loss again with each shot.
TEST_F(EnemyAITest, AnEnemyHoldsItsFireWhileTheLevelIsNotPlayed) {
    struct Case {
        const char* name;
        std::function<void()> stop;
    };
    const Case cases[] = {
        {"lost to its shots", [this] { LoseToTheEnemy(); }},
        {"won",
         [] {
             GameManager::Instance().Objectives = 1;
             GameManager::Instance().ObjectiveComplete();
         }},
        {"paused", [this] { controller->PauseGame(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetLevel();
        c.stop();
        for (int frame = 0; frame < 12; ++frame) PlayerAt(2.0f);  // the losing shot's flash goes out
        const float left = health->fillAmount;
        // Three seconds in range, time for about five shots if the enemy were still firing.
        for (int frame = 0; frame < 180; ++frame) {
            PlayerAt(2.0f);
            ASSERT_FALSE(flash->activeSelf()) << "frame " << frame;
        }
        EXPECT_EQ(health->fillAmount, left);
        EXPECT_FALSE(brain->EnemyAnimator->GetBool("Shoot"));
        EXPECT_FALSE(log.Contains("Game loose is being called multiple times !", LogLevel::Warning));
    }
}

TEST_F(EnemyAITest, ARevivedLevelIsShotAtAgain) {
    LoseToTheEnemy();
    for (int frame = 0; frame < 60; ++frame) PlayerAt(2.0f);
    controller->RewardedVideoCompleted(VantrelInteractive::Shared::PlacementNames::LevelFailed);
    ASSERT_EQ(health->fillAmount, 1.0f);
    // Forty frames exceed the 31 a shot needs from an empty timer.
    for (int frame = 0; frame < 40; ++frame) PlayerAt(2.0f);
    EXPECT_LT(health->fillAmount, 1.0f);
    EXPECT_TRUE(brain->EnemyAnimator->GetBool("Shoot"));
}

TEST_F(EnemyAITest, TheShotTimerCarriesItsPartialSumOutOfRange) {
    health->fillAmount = 1.0f;
    for (int frame = 0; frame < 20; ++frame) PlayerAt(2.0f);
    // At 5.5 the enemy is out of attack range and the timer stands still at 20/60 = 0.333 s.
    // Eleven more frames in range make 31/60 = 0.517 s and fire; a timer cleared on leaving would
    // have reached only 0.183 s.
    PlayerAt(5.5f);
    EXPECT_NEAR(brain->timer, 20.0f / 60.0f, 1e-4f);
    for (int frame = 0; frame < 11; ++frame) PlayerAt(2.0f);
    EXPECT_LT(health->fillAmount, 1.0f) << "the 31st frame in range fires";
}

TEST_F(EnemyAITest, ASinglePatrolPointIsWhereTheEnemyReturns) {
    GameObject* point = GameObject::Create("Point");
    point->transform().SetPosition({6, 0, 6});
    brain->points = {Ref<Transform>(&point->transform())};
    PlayerAt(30.0f);
    // Step is used rather than PlayerAt, which would return the enemy to the origin. The point is
    // about 8.5 units away and the walk gets ten seconds.
    Step(600);
    EXPECT_LT(glm::distance(enemy->transform().position(), point->transform().position()), 1.0f);
    EXPECT_EQ(brain->destPoint, 0);
}

TEST_F(EnemyAITest, TheLatestBrainIsTheInstanceThatDetectionReachesAndLeavingClearsItLater) {
    // Created after `brain`, so this one becomes the instance that the detection volume reports
    // to.
    GameObject* second = Enemy({10, 0, 10}, true);
    auto* volume = GameObject::Create("Detection");
    volume->transform().SetPosition({0, 1, 10});
    volume->AddComponent<SphereCollider>()->isTrigger = true;
    volume->AddComponent<Ricochet::EnemyCollisionDetection>();
    Step(2);
    auto* latest = second->GetComponent<AICharacterControl>();
    ASSERT_EQ(AICharacterControl::Instance(), latest);
    // This also switches the player's agent off, so the positions set by hand below hold.
    PlayerAt(30.0f);
    control->transform().SetPosition({0, 0, 10});
    Step(2);
    EXPECT_TRUE(latest->playerdetect);
    EXPECT_FALSE(brain->playerdetect);
    control->transform().SetPosition({0, 0, 30});
    StepSeconds(2.0);
    EXPECT_TRUE(latest->playerdetect) << "cleared only 2.3 s after leaving";
    StepSeconds(0.4);
    EXPECT_FALSE(latest->playerdetect);
}

TEST_F(EnemyAITest, AnotherEngineInTheProcessHasNeitherThisPlayerNorThisBrain) {
    ASSERT_EQ(AICharacterControl::Instance(), brain);
    ASSERT_EQ(Ricochet::CharacterController::instance(), control);
    {
        // The second engine becomes the current one and both lookups follow it. Leaving the block
        // destroys it, and the first engine's objects answer again.
        Engine other(EngineSettings{assetsDir()}, registry);
        EXPECT_EQ(AICharacterControl::Instance(), nullptr);
        EXPECT_EQ(Ricochet::CharacterController::instance(), nullptr);
    }
    EXPECT_EQ(AICharacterControl::Instance(), brain);
    EXPECT_EQ(Ricochet::CharacterController::instance(), control);
}

}  // namespace
}  // namespace shooter_test
