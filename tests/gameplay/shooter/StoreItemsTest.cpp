/*
 * Checks that bought store items are saved, spent and felt in a level. Buy raises the store
 * manager's purchase event, the inventory counts it, and StartLevel brings up the effects that
 * spend what the level can use. The enemy's shots then show the result in the shield count, the
 * health bar and the game state. A purchase has to come before StartLevel, and the inventory has
 * to join the store before the purchase.
 */
#include <gtest/gtest.h>

#include "ShooterFixture.h"
#include "core/GameManager.h"
#include "core/TVK_SaveSystem.h"
#include "gameplay/shooter/StoreInventory.h"
#include "gameplay/shooter/StoreItemEffects.h"
#include "menus/TVK_StoreManager.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Text.h"

namespace shooter_test {
namespace {

using namespace platform;
using Ricochet::AICharacterControl;
using Ricochet::StoreInventory;
using Ricochet::StoreItemEffects;
using VantrelInteractive::Tavrik::GameManager;
using VantrelInteractive::Tavrik::GameMode;
using VantrelInteractive::Tavrik::GameState;
using VantrelInteractive::Tavrik::TVK_SaveSystem;
using VantrelInteractive::Tavrik::TVK_StoreManager;

/// A timed level with an enemy in shooting range of the player; the store's items take effect when
/// `StartLevel` adds the gameplay scene's effects with their badges and toast.
class StoreItemsTest : public ShooterFixture {
protected:
    void SetUp() override {
        control = Player({2, 0, 0});
        enemy = Enemy({0, 0, 0}, true);
        Step(2);
        control->agent->SetEnabled(false);  // so the player stays in range
        // The two frames above may have moved the player, so it goes back to two units from the
        // enemy.
        control->transform().SetPosition({2, 0, 0});
        // A known base for the time bonus test: 90 must stay 90 unless a bonus is spent.
        controller->LevelTime = 90;
        // Buy only raises the event, so without this call no purchase would be counted.
        StoreInventory::JoinStore();
    }

    // Each call builds a new set of effects and points `items` at it, so later expectations read
    // the newest level start.
    void StartLevel() {
        GameObject* holder = GameObject::Create("Store Items");
        // The holder stays inactive until every badge and text is assigned, so the effects do not
        // start with empty references.
        holder->SetActive(false);
        items = holder->AddComponent<StoreItemEffects>();
        items->ShieldBadge.Reset(GameObject::Create("Shield Badge"));
        items->ShieldCount.Reset(GameObject::Create("Shield Count")->AddComponent<Text>());
        items->ReviveBadge.Reset(GameObject::Create("Revive Badge"));
        items->Toast.Reset(GameObject::Create("Toast"));
        items->Toast->SetActive(false);  // as the scene has it
        items->ToastText.Reset(GameObject::Create("Toast Text")->AddComponent<Text>());
        holder->SetActive(true);
        Step();
    }
    static void Buy(std::string_view item, int times = 1) {
        for (int i = 0; i < times; ++i) TVK_StoreManager::OnItemPurchased().Invoke(std::string(item));
    }
    /// Frames in range until the next shot changes the shield or the health bar.
    void NextShot() {
        // A shot lowers the shield count or changes the bar, so both are remembered and the first
        // difference ends the loop. The limit of 200 frames lets a test fail in its own
        // expectations when no shot comes, instead of hanging.
        const int shield = items->ShieldShotsLeft();
        const float before = health->fillAmount;
        for (int frame = 0; frame < 200 && items->ShieldShotsLeft() == shield && health->fillAmount == before;
             ++frame) {
            // The enemy's brain chases the player, so it is put back each frame to keep the
            // distance fixed.
            enemy->transform().SetPosition({0, 0, 0});
            Step();
        }
    }

    Ricochet::CharacterController* control = nullptr;
    GameObject* enemy = nullptr;
    StoreItemEffects* items = nullptr;
};

TEST_F(StoreItemsTest, APurchaseIsSavedAtOnceAndSurvivesARestart) {
    Buy(StoreInventory::kShield, 2);
    Buy(StoreInventory::kReviveToken);
    DataFolder::Set(DataFolder::Path());  // forgets the preferences in memory, as a new run does
    EXPECT_EQ(StoreInventory::Count(StoreInventory::kShield), 2);
    EXPECT_EQ(StoreInventory::Count(StoreInventory::kReviveToken), 1);
    EXPECT_EQ(StoreInventory::Count(StoreInventory::kTimeBonus), 0);
}

TEST_F(StoreItemsTest, TheProgressResetEmptiesTheInventoryAndLeavesOtherPreferences) {
    Buy(StoreInventory::kShield);
    Buy(StoreInventory::kTimeBonus);
    Prefs::SetInt("ConsentGiven", 1);
    TVK_SaveSystem::ResetProgress();
    // Dropping the preferences in memory makes the checks below read what the reset left on disk.
    DataFolder::Set(DataFolder::Path());
    EXPECT_EQ(StoreInventory::Count(StoreInventory::kShield), 0);
    EXPECT_EQ(StoreInventory::Count(StoreInventory::kTimeBonus), 0);
    EXPECT_EQ(Prefs::GetInt("ConsentGiven"), 1);
}

TEST_F(StoreItemsTest, TheShieldTakesExactlyItsShotsThenTheHealthBarDrains) {
    Buy(StoreInventory::kShield, 2);
    health->fillAmount = 1.0f;
    StartLevel();
    // Two were bought and the level start spent one, so one is left.
    EXPECT_EQ(StoreInventory::Count(StoreInventory::kShield), 1) << "one shield per level";
    EXPECT_TRUE(items->ShieldBadge->activeSelf());
    EXPECT_EQ(items->ShieldCount->text, "5");
    EXPECT_EQ(items->ToastText->text, "Shield x5");
    // With five shots the loop expects 4, 3, 2, 1 and 0, and a full bar after each of them.
    for (int shot = StoreItemEffects::kShieldShots - 1; shot >= 0; --shot) {
        NextShot();
        EXPECT_EQ(items->ShieldShotsLeft(), shot);
        EXPECT_EQ(items->ShieldCount->text, std::to_string(shot));
        EXPECT_FLOAT_EQ(health->fillAmount, 1.0f);
    }
    EXPECT_FALSE(items->ShieldBadge->activeSelf());
    // The first shot after the shield is used up costs one shot's damage; the second shield stays
    // in the inventory.
    NextShot();
    EXPECT_FLOAT_EQ(health->fillAmount, 1.0f - AICharacterControl::kShotDamage);
}

TEST_F(StoreItemsTest, ATimeBonusLengthensATimedLevelOnceAndWaitsOutASurvivalRun) {
    Buy(StoreInventory::kTimeBonus);
    // The mode is set before the level starts, because the effects decide at the start whether to
    // spend the bonus.
    GameManager::Instance().CurrentGameMode = GameMode::SurvivalMode;
    StartLevel();
    EXPECT_EQ(controller->LevelTime, 90);
    EXPECT_EQ(StoreInventory::Count(StoreInventory::kTimeBonus), 1);
    EXPECT_FALSE(items->Toast->activeSelf());

    GameManager::Instance().CurrentGameMode = GameMode::LevelMode;
    controller->LevelTime = 90;
    StartLevel();
    // The bonus kept from the survival run is spent here: with the 30 s the toast names, 90
    // becomes 120.
    EXPECT_EQ(controller->LevelTime, 90 + StoreItemEffects::kBonusSeconds);
    EXPECT_EQ(items->ToastText->text, "Time Bonus +30 s");
    EXPECT_EQ(StoreInventory::Count(StoreInventory::kTimeBonus), 0);
    // Converts the toast's seconds to frames at 60 per second, with two more as a margin around
    // the end.
    Step(static_cast<int>(StoreItemEffects::kToastSeconds * 60) + 2);
    EXPECT_FALSE(items->Toast->activeSelf());

    // LevelTime is not set back to 90 here, so a bonus applied twice would show as a larger value.
    StartLevel();
    EXPECT_EQ(controller->LevelTime, 90 + StoreItemEffects::kBonusSeconds) << "the bonus was used up";
}

TEST_F(StoreItemsTest, AReviveTokenTakesTheFatalShotOnceThenTheLevelIsLost) {
    Buy(StoreInventory::kReviveToken);
    StartLevel();
    EXPECT_TRUE(items->ReviveBadge->activeSelf());
    // Half a shot's damage above the losing level, so the next shot would end half a shot below
    // it.
    health->fillAmount = AICharacterControl::kLosingHealth + AICharacterControl::kShotDamage / 2;
    NextShot();
    EXPECT_FLOAT_EQ(health->fillAmount, 1.0f);
    EXPECT_NE(GameManager::Instance().CurrentGameState, GameState::GameLoose);
    EXPECT_EQ(StoreInventory::Count(StoreInventory::kReviveToken), 0);
    EXPECT_EQ(items->ToastText->text, "Revive Token used");
    EXPECT_FALSE(items->ReviveBadge->activeSelf());

    // The same health again, now with no token left to take the shot.
    health->fillAmount = AICharacterControl::kLosingHealth + AICharacterControl::kShotDamage / 2;
    NextShot();
    EXPECT_EQ(GameManager::Instance().CurrentGameState, GameState::GameLoose);
}

}  // namespace
}  // namespace shooter_test
