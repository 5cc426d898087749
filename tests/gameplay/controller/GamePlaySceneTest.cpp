// The shipped gameplay scene, played headless to a win by the character's own shot and to a loss.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Game.h"
#include "core/AdTypes.h"
#include "core/GameManager.h"
#include "gameplay/controller/TVK_GameController.h"
#include "gameplay/shooter/CharacterController.h"
#include "gameplay/shooter/StoreInventory.h"
#include "menus/TVK_SFXController.h"
#include "platform/object/EnumNames.h"
#include "platform/object/Template.h"
#include "platform/time/Time.h"
#include "support/EngineFixture.h"

namespace {

using VantrelInteractive::Tavrik::GameState;
using VantrelInteractive::Tavrik::TVK_GameController;
using VantrelInteractive::Tavrik::TVK_SFXController;

// Loads the real scene from the game's assets. The component types are registered and the services
// started before the template is loaded, since the scene is built from those types. One frame then
// runs, so each test begins with the level started and its brief open.
class GamePlaySceneTest : public testing_support::EngineFixture {
protected:
    GamePlaySceneTest() : EngineFixture(GameAssets()) {
        app::RegisterAllComponents(registry);
        app::StartServices(engine());
        engine().LoadSceneNow(*platform::Template::Read(assetsDir() / "Scenes/GamePlay.json", "GamePlay"),
                              "GamePlay");
        Step();
    }

    // Asks for the instance on every call, so after a scene is loaded again it gives the new
    // controller. Don't keep the reference across a load.
    TVK_GameController& level() { return *TVK_GameController::Instance(); }
    /// Raises the gun and fires at the enemy that level 1 puts straight ahead.
    void ShootTheEnemy() {
        auto* player = platform::Object::FindObjectOfType<Ricochet::CharacterController>();
        player->SingleTapfunction();
        // The stance has to be up before the shot: with the gun hidden, a press plays the flash
        // but opens no window in which the laser can hit.
        Step(3);
        player->FireBtn();
        StepSeconds(2.1);  // a kill counts when its enemy is removed
    }
    // False for an empty reference too. Asking the hierarchy means that an active panel under a
    // hidden parent counts as not shown.
    static bool Shown(const platform::Ref<platform::GameObject>& panel) {
        return panel && panel->activeInHierarchy();
    }
    // Gives an empty string once the effect has ended, so ask right after the event that plays it.
    static std::string LastEffect() {
        const auto& effects = *TVK_SFXController::Instance()->SFXAudioSource;
        return effects.isPlaying() && effects.clip() ? effects.clip()->Name() : std::string();
    }
    nlohmann::json SavedFile() const {
        std::ifstream file(dataDir() / "SavedGame.json");
        std::stringstream text;
        text << file.rdbuf();
        // With exceptions turned off, a missing or broken file gives a discarded value instead of
        // a throw from the parser.
        return nlohmann::json::parse(text.str(), nullptr, false);
    }
};

TEST_F(GamePlaySceneTest, LevelOneStartsWithItsBriefAndIsWonWithItsCoinsSaved) {
    EXPECT_EQ(level().currentLevel, 1);
    EXPECT_TRUE(Shown(level().Interface.LevelBrief));
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.01f);
    EXPECT_TRUE(TVK_SFXController::Instance()->BGAudioSource->isPlaying()) << "music from the first frame";

    level().HideLevelBrief();
    StepSeconds(2);
    EXPECT_EQ(level().Interface.TimerText->text, "01:58");
    ShootTheEnemy();
    EXPECT_EQ(LastEffect(), "LevelComplete");
    EXPECT_FALSE(TVK_SFXController::Instance()->BGAudioSource->isPlaying());
    // The save is checked before any panel is due: level and coins are written at the win itself.
    // The complete panel follows about a second later and the rewards about a second after that,
    // hence the two steps of 1.1 s.
    EXPECT_EQ(SavedFile()["Level"], 2);
    EXPECT_EQ(SavedFile()["Coins"], 50) << "the top band of level 1 for a quick win";
    StepSeconds(1.1);
    EXPECT_TRUE(Shown(level().Interface.LevelComplete));
    StepSeconds(1.1);
    EXPECT_EQ(level().Interface.RewardsText[0]->text, "50");
    EXPECT_TRUE(Shown(level().Interface.RewardsPanel));
}

// A time bonus bought in the store is on the clock from the level's first frame, under its brief, not only
// from the first tick after the brief.
TEST_F(GamePlaySceneTest, ATimeBonusShowsOnTheClockFromTheFirstFrame) {
    // The constructor has already loaded the scene without the bonus, so the scene is loaded again
    // after the purchase for the level to start with it.
    Ricochet::StoreInventory::Add(Ricochet::StoreInventory::kTimeBonus);
    engine().LoadSceneNow(*platform::Template::Read(assetsDir() / "Scenes/GamePlay.json", "GamePlay"),
                          "GamePlay");
    Step();
    EXPECT_TRUE(Shown(level().Interface.LevelBrief));
    EXPECT_EQ(level().Interface.TimerText->text, "02:30");
    // At the brief's time scale of 0.01, three seconds of frames come to about 0.03 s of scaled
    // time, too little for a one-second tick.
    StepSeconds(3.0);
    EXPECT_EQ(level().Interface.TimerText->text, "02:30") << "the brief holds the clock";
}

TEST_F(GamePlaySceneTest, LevelOneIsLostWithItsReasonAndNothingSaved) {
    level().HideLevelBrief();
    Step(30);
    // Ends the level directly instead of waiting to be shot, so the moment of the loss is exact
    // and the delays below can be measured from it.
    VantrelInteractive::Tavrik::GameManager::Instance().GameLoose(0);
    EXPECT_EQ(VantrelInteractive::Tavrik::GameManager::Instance().CurrentGameState, GameState::GameLoose);
    EXPECT_EQ(LastEffect(), "LevelFailed");
    StepSeconds(0.5);
    EXPECT_FALSE(Shown(level().Interface.ReasonPanel))
        << "the reason comes with its panel, not over the arena";
    // 0.5 s and 0.6 s make 1.1 s: the two checks lie on either side of the panel's delay of about
    // a second.
    StepSeconds(0.6);
    EXPECT_TRUE(Shown(level().Interface.LevelFailed)) << "no rewarded video before the mediation has started";
    EXPECT_TRUE(Shown(level().Interface.ReasonPanel));
    EXPECT_EQ(level().Interface.ReasonText->text, "Shot down: out of health")
        << "reported as reason 0 with time left: the health bar ended it";
    EXPECT_FALSE(Shown(level().Interface.RewardedVidoePanel));
    // A loss still leaves a readable save, with level 1 still the current one and no coins. The
    // win test finds 2 and 50 in the same places.
    EXPECT_EQ(SavedFile()["Level"], 1);
    EXPECT_EQ(SavedFile()["Coins"], 0);
}

// The revive offer shows only when its placement has a rewarded sequence: in the shipped mediation
// settings, and in the sample project's network data that replaces them once the server answers.
TEST_F(GamePlaySceneTest, TheRevivePlacementHasRewardedVideosOfflineAndFromTheServer) {
    // Taken from the loaded scene rather than written out here, so the test follows the placement
    // if the scene is given another one.
    const std::string revive = platform::EnumName(level().RewardedPlacementName);
    const auto read = [](const std::filesystem::path& file) {
        std::ifstream in(file);
        return nlohmann::json::parse(in, nullptr, false);
    };
    const nlohmann::json shipped =
        read(GameAssets() / "Resources/VantrelInteractive/Coinvale/CVSettings.asset");
    EXPECT_TRUE(std::ranges::any_of(shipped["RewardedAdSequences"],
                                    [&](const nlohmann::json& s) { return s["PlacementName"] == revive; }));
    const nlohmann::json served = read(GameAssets() / "server/projects/1001.json");
    // The server's data holds the ad type as a number, so the enum is cast for the comparison. An
    // entry has to match in both placement and type, while the shipped list holds rewarded
    // sequences only and needs just the name.
    constexpr int kRewarded = static_cast<int>(VantrelInteractive::Shared::AdTypes::REWARDED);
    EXPECT_TRUE(std::ranges::any_of(served["Networks"], [&](const nlohmann::json& n) {
        return n["Placement"] == revive && n["Adtype"] == kRewarded;
    })) << revive;
}

}  // namespace
