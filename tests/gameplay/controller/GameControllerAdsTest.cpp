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
    // The panel and the milestone are there after one frame while the ad still waits; 1.05 s
    // passes its one-second delay with a small margin.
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
    // The second showing is boxed in from both sides: about 1.95 s after the end the count is
    // still one, and at about 2.15 s it is two, which puts it a second after the first.
    StepSeconds(0.9);
    EXPECT_EQ(log.Count(shown), 1);
    StepSeconds(0.2);
    EXPECT_EQ(log.Count(shown), 2);
    EXPECT_TRUE(Active("GameComplete"));
}

TEST_F(GameControllerAdsTest, ALossWithAVideoReadyOffersTheReviveWithTheLevelHeldAndNoAdOverIt) {
    auto& level = StartWithAds();
    StepSeconds(1);  // the offer's fill runs from the scene's first 0.67 s on
    game().GameLoose(1);
    Step();
    EXPECT_TRUE(Active("RewardedVidoePanel"));
    EXPECT_FALSE(Active("LevelFailed"));
    EXPECT_TRUE(level.revivetimer);
    EXPECT_FALSE(log.Contains("GameAnalytics: Level Fail"))
        << "no loss milestone while the revive is offered";
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.01f) << "the level holds while the player decides";

    // The fill drops 0.001 a frame whatever the time scale: from full it passes 0.1 on the 901st frame.
    int frames = 1;
    while (ReviveFill() >= 0.1f && frames < 2000) {
        EXPECT_EQ(sandbox().Showing(), nullptr) << "no ad covers the offer, frame " << frames;
        Step();
        ++frames;
    }
    EXPECT_NEAR(frames, 901, 1);
    EXPECT_FALSE(Active("RewardedVidoePanel"));
    EXPECT_TRUE(Active("LevelFailed"));
    EXPECT_FALSE(level.revivetimer);
    EXPECT_FALSE(log.Contains("Placement Name : LevelFailed"));

    // From here on as after a loss without an offer: the loss ad a second after "Level failed".
    StepSeconds(0.95);
    EXPECT_EQ(sandbox().Showing(), nullptr);
    StepSeconds(0.1);
    EXPECT_TRUE(log.Contains("Show Advertisement Called ----------> Placement Name : LevelFailed"));
    EXPECT_NE(sandbox().Showing(), nullptr);
}

// An ad that covers the game while the offer is up (here one the player met 13 s long) holds the offer's
// count-down: the player who closes it still finds the offer, and it runs on from where it was.
TEST_F(GameControllerAdsTest, AnAdOverTheOfferHoldsItsCountDownUntilItCloses) {
    auto& level = StartWithAds();
    StepSeconds(1);
    game().GameLoose(0);
    Step(100);
    const float fill = ReviveFill();
    Coinvale::Instance()->ShowInterstitialAd(PlacementNames::LevelFailed);
    Step();
    ASSERT_NE(sandbox().Showing(), nullptr);
    StepSeconds(13);
    EXPECT_FLOAT_EQ(ReviveFill(), fill);
    EXPECT_TRUE(Active("RewardedVidoePanel"));
    EXPECT_TRUE(level.revivetimer);

    sandbox().Close();
    Step(2);
    Step(100);
    EXPECT_NEAR(ReviveFill(), fill - 0.1f, 0.003f) << "the count-down goes on after the ad";
    EXPECT_TRUE(Active("RewardedVidoePanel"));
}

// The reward comes when the video ends; the player may look at its end card a while before closing it.
// The level neither runs on nor revives under it: the timer shows the same time before and after.
TEST_F(GameControllerAdsTest, AWatchedVideoRevivesTheLevelWhenItClosesAndTheLevelGoesOn) {
    controller["EnableReason"] = true;
    auto& level = StartWithAds();
    platform::UiImage& health = *level.Interface.PlayerHealth;
    StepSeconds(5);
    health.fillAmount = 0.05f;
    game().GameLoose(0);
    StepSeconds(1.1);
    ASSERT_TRUE(Active("RewardedVidoePanel"));
    const int left = level.LevelTime;
    const std::string shown = TextOf("TimerText");

    level.WatchVideo();
    Step();
    ASSERT_NE(sandbox().Showing(), nullptr) << "the rewarded video plays";
    StepSeconds(3);
    sandbox().FinishVideo();
    Step();
    EXPECT_FALSE(level.revivetimer) << "the reward settles the offer";
    StepSeconds(11);  // the end card stays up
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.01f) << "the level holds under the video";
    EXPECT_EQ(game().CurrentGameState, GameState::GameLoose) << "no revive under the video";
    EXPECT_FLOAT_EQ(health.fillAmount, 0.05f);
    EXPECT_EQ(level.LevelTime, left);
    sandbox().Close();
    Step();

    EXPECT_EQ(TextOf("TimerText"), shown);
    EXPECT_FLOAT_EQ(health.fillAmount, 1.0f);
    EXPECT_FALSE(Active("RewardedVidoePanel"));
    EXPECT_FALSE(Active("ReasonPanel"));
    EXPECT_EQ(game().CurrentGameState, GameState::GameResumed);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f) << "the revive's scale stands when the video closes";
    StepSeconds(3);
    EXPECT_LT(level.LevelTime, left) << "the count-down runs again";
    EXPECT_FALSE(Active("LevelFailed")) << "the stopped end routine shows no loss panel later";
    EXPECT_FALSE(log.Contains("Placement Name : LevelFailed")) << "a revive shows no loss ad";

    Defeat(3);
    EXPECT_EQ(Tavrik::SaveData::Instance()->Level, 2) << "a revived level can be won";
}

// The count-down of a level revived after its time ran out starts again from the level's full time, never
// shows a negative time, and can run out again.
TEST_F(GameControllerAdsTest, ALevelRevivedAfterItsTimeRanOutGetsItsTimeBackAndCanRunOutAgain) {
    levels = json::array({Level(3, 0, 20)});
    auto& level = StartWithAds();
    StepSeconds(20.5);
    ASSERT_EQ(game().CurrentGameState, GameState::GameLoose);
    ASSERT_TRUE(Active("RewardedVidoePanel"));
    EXPECT_EQ(TextOf("TimerText"), "00:00");
    const platform::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    ASSERT_EQ(level.Interface.TimerText->color, red);

    level.WatchVideo();
    Step();
    sandbox().FinishVideo();
    Step();
    sandbox().Close();
    Step();
    EXPECT_EQ(level.LevelTime, 20);
    EXPECT_EQ(TextOf("TimerText"), "00:20");
    EXPECT_NE(level.Interface.TimerText->color, red) << "full time is not shown as the last seconds";

    for (int second = 0; second < 25 && game().CurrentGameState != GameState::GameLoose; ++second) {
        StepSeconds(1);
        EXPECT_GE(level.LevelTime, 0);
        EXPECT_EQ(TextOf("TimerText").find('-'), std::string::npos) << TextOf("TimerText");
    }
    EXPECT_EQ(game().CurrentGameState, GameState::GameLoose) << "the time runs out again";
    EXPECT_EQ(TextOf("TimerText"), "00:00");
    Step();
    EXPECT_TRUE(Active("RewardedVidoePanel")) << "and a fresh offer follows";
}

// A lost survival run waits with its end panel until the offer is settled; a revive plays on without it,
// and the next loss offers a revive whose countdown starts full again.
TEST_F(GameControllerAdsTest, ARevivedSurvivalRunPlaysOnWithoutItsEndPanelUntilAFreshOffer) {
    game().SessionStartScene = Tavrik::Scenes::MainMenu;
    game().CurrentGameMode = Tavrik::GameMode::SurvivalMode;
    auto& level = StartWithAds();
    level.HideLevelBrief();
    game().GameLoose(0);
    StepSeconds(3);
    ASSERT_TRUE(Active("RewardedVidoePanel"));
    EXPECT_EQ(sandbox().Showing(), nullptr);
    EXPECT_FALSE(Active("GameComplete"));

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

    // Run out, the survival's end follows as after a loss without an offer.
    StepSeconds(16);
    EXPECT_TRUE(Active("GameComplete"));
    EXPECT_TRUE(log.Contains("Placement Name : LevelFailed"));
}

}  // namespace
}  // namespace controller_testing
