// The level with the mediation library started: the end panels' ads and milestones, and the revive offer.

#include <gtest/gtest.h>

#include "ads/CVSettings.h"
#include "ads/Coinvale.h"
#include "core/SaveData.h"
#include "gameplay/controller/ControllerFixture.h"
#include "platform/object/Json.h"
#include "platform/sdk/AdSandbox.h"
#include "platform/time/Time.h"

namespace controller_testing {
namespace {

using namespace VantrelInteractive::Coinvale;
using nlohmann::json;
using Tavrik::GameState;
using VantrelInteractive::Shared::PlacementNames;

class GameControllerAdsTest : public ControllerFixture {
protected:
    GameControllerAdsTest() {
        settings["EnableAdvertisements"] = true;
        settings["EnableCrossPromo"] = false;
        for (const char* placement : {"PauseScreen", "LevelComplete", "LevelFailed", "MainMenu"})
            settings["AdPlacement"].push_back(
                {{"Use", true}, {"PlacementName", placement}, {"PlacementType", "Network"}});
        CVSettings ads;
        ads.AdMob = true;
        ads.AdMob_Google =
            AdMobIDs("app-google", "banner-google", "interstitial-google", "rewarded-google", "");
        // Unpaced: a level's loss and win ads come seconds apart here.
        ads.FullScreenPacing = AdPacing{};
        for (PlacementNames at :
             {PlacementNames::LevelComplete, PlacementNames::LevelFailed, PlacementNames::PauseScreen})
            ads.InterstitialAdSequences.push_back(
                {IterationTypes::Sequential, at, {InterstitialAdvertType::ADMOBSTATICNTERSTITIAL}});
        ads.RewardedAdSequences.push_back(
            {IterationTypes::Sequential, PlacementNames::MainMenu, {RewardedAdvertType::ADMOBREWARDEDVIDEO}});
        WriteResource("VantrelInteractive/Coinvale/CVSettings", platform::ToJson(ads));
        WriteSettings();
    }

    /// Starts the mediation library, lets its first ads load, then the level.
    Tavrik::TVK_GameController& StartWithAds() {
        game();  // makes the mediation object
        Coinvale::Instance()->InitializeCV();
        StepSeconds(1.5);
        auto& level = StartScene();
        Step();
        return level;
    }

    static platform::sdk::AdSandbox& sandbox() { return platform::sdk::AdSandbox::Current(); }
    static float ReviveFill() { return Tavrik::TVK_GameController::Instance()->revivebtnfill->fillAmount; }
};

TEST_F(GameControllerAdsTest, AWinSendsItsMilestoneWithThePanelAndShowsTheWinAdASecondLater) {
    StartWithAds();
    Defeat(3);
    Step();
    EXPECT_TRUE(Active("LevelComplete"));
    EXPECT_TRUE(log.Contains("GameAnalytics: Level Win -> Level : 1"));
    EXPECT_EQ(sandbox().Showing(), nullptr);
    StepSeconds(1.05);
    EXPECT_TRUE(log.Contains("Show Advertisement Called ----------> Placement Name : LevelComplete"));
    EXPECT_NE(sandbox().Showing(), nullptr) << "the win placement's interstitial covers the panel";
}

TEST_F(GameControllerAdsTest, PauseShowsItsAdAndTheMenuBannerWhichResumeHides) {
    auto& level = StartWithAds();
    level.PauseGame();
    EXPECT_TRUE(log.Contains("Show Advertisement Called ----------> Placement Name : PauseScreen"));
    EXPECT_TRUE(log.Contains("Show Banner Called ----------> Placement Name : MainMenu"));
    sandbox().Close();
    Step();
    level.ResumeGame();
    EXPECT_TRUE(log.Contains("Hide Banner Called ---------->"));
    EXPECT_FALSE(Active("PauseScreen"));
}

TEST_F(GameControllerAdsTest, ALossWithoutAVideoShowsTheFailedPanelItsMilestoneAndItsAd) {
    controller["RewardedPlacementName"] = "LevelSelection";  // no rewarded sequence there
    StartWithAds();
    game().GameLoose(0);
    Step();
    EXPECT_TRUE(Active("LevelFailed"));
    EXPECT_FALSE(Active("RewardedVidoePanel"));
    EXPECT_TRUE(log.Contains("GameAnalytics: Level Fail -> Level : 1"));
    StepSeconds(1.05);
    EXPECT_TRUE(log.Contains("Show Advertisement Called ----------> Placement Name : LevelFailed"));
}

TEST_F(GameControllerAdsTest, ASurvivalRunShowsTheWinAdOnceMoreASecondLater) {
    game().SessionStartScene = Tavrik::Scenes::MainMenu;
    game().CurrentGameMode = Tavrik::GameMode::SurvivalMode;
    StartWithAds();
    game().ObjectiveComplete();
    StepSeconds(1.05);
    const std::string shown = "Show Advertisement Called ----------> Placement Name : LevelComplete";
    EXPECT_EQ(log.Count(shown), 1);
    sandbox().Close();
    StepSeconds(0.9);
    EXPECT_EQ(log.Count(shown), 1);
    StepSeconds(0.2);
    EXPECT_EQ(log.Count(shown), 2);
    EXPECT_TRUE(Active("GameComplete"));
}

TEST_F(GameControllerAdsTest, ALossWithAVideoReadyOffersTheReviveAndItsFillRunsOut) {
    auto& level = StartWithAds();
    StepSeconds(1);  // the offer's fill runs from the scene's first 0.67 s on
    game().GameLoose(1);
    Step();
    EXPECT_TRUE(Active("RewardedVidoePanel"));
    EXPECT_FALSE(Active("LevelFailed"));
    EXPECT_TRUE(level.revivetimer);
    EXPECT_FALSE(log.Contains("GameAnalytics: Level Fail"))
        << "no loss milestone while the revive is offered";

    // The fill drops 0.001 a frame whatever the time scale: from full it passes 0.1 on the 901st frame.
    int frames = 1;
    while (ReviveFill() >= 0.1f && frames < 2000) {
        Step();
        ++frames;
    }
    EXPECT_NEAR(frames, 901, 1);
    EXPECT_FALSE(Active("RewardedVidoePanel"));
    EXPECT_TRUE(Active("LevelFailed"));
    EXPECT_FALSE(level.revivetimer);
}

TEST_F(GameControllerAdsTest, AWatchedVideoRevivesTheLevelWhichGoesOn) {
    controller["EnableReason"] = true;
    auto& level = StartWithAds();
    platform::UiImage& health = *level.Interface.PlayerHealth;
    health.fillAmount = 0.05f;
    game().GameLoose(0);
    StepSeconds(1.1);
    ASSERT_TRUE(Active("RewardedVidoePanel"));
    ASSERT_NE(sandbox().Showing(), nullptr) << "the loss ad covers the offer";
    sandbox().Close();
    StepSeconds(1);
    ASSERT_FLOAT_EQ(platform::Time::timeScale(), 0.01f) << "the end routine has come to rest";
    const int left = level.LevelTime;

    level.WatchVideo();
    Step();
    ASSERT_NE(sandbox().Showing(), nullptr) << "the rewarded video plays";
    sandbox().FinishVideo();
    Step();
    sandbox().Close();
    Step(2);

    EXPECT_FLOAT_EQ(health.fillAmount, 1.0f);
    EXPECT_FALSE(Active("RewardedVidoePanel"));
    EXPECT_FALSE(Active("ReasonPanel"));
    EXPECT_FALSE(level.revivetimer);
    EXPECT_EQ(game().CurrentGameState, GameState::GameResumed);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    StepSeconds(3);
    EXPECT_LT(level.LevelTime, left) << "the count-down runs again";
    EXPECT_FALSE(Active("LevelFailed")) << "the stopped end routine shows no loss panel later";

    Defeat(3);
    EXPECT_EQ(Tavrik::SaveData::Instance()->Level, 2) << "a revived level can be won";
}

// A lost survival run shows its end panel under the revive offer; a revive plays on without it, and the
// next loss offers a revive whose countdown starts full again.
TEST_F(GameControllerAdsTest, ARevivedSurvivalRunPlaysOnWithoutItsEndPanelUntilAFreshOffer) {
    game().SessionStartScene = Tavrik::Scenes::MainMenu;
    game().CurrentGameMode = Tavrik::GameMode::SurvivalMode;
    auto& level = StartWithAds();
    level.HideLevelBrief();
    game().GameLoose(0);
    StepSeconds(1.1);
    ASSERT_NE(sandbox().Showing(), nullptr) << "the loss ad";
    sandbox().Close();
    StepSeconds(1.1);
    ASSERT_NE(sandbox().Showing(), nullptr) << "the win ad of the survival's end";
    sandbox().Close();
    Step();
    ASSERT_TRUE(Active("GameComplete"));
    ASSERT_TRUE(Active("RewardedVidoePanel"));

    level.WatchVideo();
    Step();
    sandbox().FinishVideo();
    Step();
    sandbox().Close();
    Step(2);
    EXPECT_FALSE(Active("GameComplete"));
    EXPECT_FALSE(Active("RewardsPanel"));
    EXPECT_EQ(game().CurrentGameState, GameState::GameResumed);

    StepSeconds(1);
    game().GameLoose(0);
    StepSeconds(1.1);
    ASSERT_TRUE(Active("RewardedVidoePanel"));
    EXPECT_GT(ReviveFill(), 0.9f) << "the countdown of the first offer does not carry over";
}

}  // namespace
}  // namespace controller_testing
