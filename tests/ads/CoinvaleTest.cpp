/*
 * Exercises the ad mediation as a whole against a sandbox SDK: which networks it tries and in what
 * order, how it answers for empty and missing placements, and how a full-screen ad holds and
 * releases the game's sound and time. A test usually writes settings, starts the mediation, asks
 * for an ad and steps the engine, then reads the result from the log, the sandbox or the
 * platform's global state. Settings are written before start-up because placement data is cached
 * there; the rewarded list can also be replaced while running, through an override.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "ads/FullScreenAdPause.h"
#include "ads/networks/CV_AdMob.h"
#include "platform/audio/AudioListener.h"
#include "platform/sdk/SandboxAd.h"
#include "platform/time/Time.h"

using namespace VantrelInteractive::Coinvale;
using platform::sdk::AdKind;
using platform::sdk::AdOutcome;
using VantrelInteractive::Shared::AdTypes;
using VantrelInteractive::Shared::PlacementNames;

namespace {

using I = InterstitialAdvertType;
using R = RewardedAdvertType;
// The log builders below spell this placement out as text, so changing it here means changing
// Failed and Showing as well.
constexpr auto kAt = PlacementNames::LevelComplete;

class CoinvaleTest : public ads_testing::AdsFixture {
protected:
    // Writes settings with a single interstitial entry at kAt. The ids parameter replaces AdMob's
    // Google record, which lets a test blank one unit and so keep AdMob from ever being ready.
    void Interstitials(IterationTypes walk, std::vector<I> networks,
                       AdMobIDs ids = BasicSettings().AdMob_Google.value()) {
        CVSettings settings = BasicSettings();
        settings.AdMob_Google = ids;
        settings.InterstitialAdSequences = {{walk, kAt, std::move(networks)}};
        WriteSettings(settings);
    }
    // Starts again from BasicSettings, so it does not carry over a list that Interstitials set; a
    // test that needs both kinds fills the settings itself or uses the override.
    void Rewarded(std::vector<R> networks) {
        CVSettings settings = BasicSettings();
        settings.RewardedAdSequences = {{IterationTypes::Sequential, kAt, std::move(networks)}};
        WriteSettings(settings);
    }
    // The tag with its trailing space picks out both the failed and the shown lines, so the result
    // is the order in which networks were tried. The error for a missing placement lacks the tag
    // and stays out.
    std::vector<std::string> WalkLines() const { return LinesWith("(INTERSTITIAL) "); }
    // Must match the logged line character for character, because the tests compare whole lines.
    std::string Failed(I network) const {
        return "Coinvale: (INTERSTITIAL) " + platform::EnumName(network) +
               " Failed to display at LevelComplete";
    }
    std::string Showing(I network) const {
        return "Coinvale: (INTERSTITIAL) Showing " + platform::EnumName(network) + " at LevelComplete";
    }
};

}  // namespace

TEST_F(CoinvaleTest, StartUpLogsItsFiveStepsInOrderAndMarksItselfStartedFirst) {
    Coinvale& coinvale = CreateCoinvale();
    coinvale.InitializeCV();
    const std::vector<std::string> steps{
        "Coinvale: Initializing Coinvale!", "Coinvale: Initializing Ad Networks!",
        "Coinvale: Initializing CrossPromo!", "Coinvale: Initializing Analytics !",
        "Coinvale: Caching Placement Data!"};
    // Keeps only the lines that equal one of the steps, so other output may fall between them,
    // while a missing, repeated or reordered step still breaks the comparison.
    std::vector<std::string> seen;
    for (const auto& line : log.Lines())
        if (std::find(steps.begin(), steps.end(), line.text) != steps.end()) seen.push_back(line.text);
    EXPECT_EQ(seen, steps);
    EXPECT_TRUE(coinvale.IsInitialized);
    for (const AdNetwork network :
         {AdNetwork::AdMob, AdNetwork::AdColony, AdNetwork::AppLovin, AdNetwork::InMobi,
          AdNetwork::IronSource, AdNetwork::Leadbolt, AdNetwork::UnityAds, AdNetwork::Vungle})
        EXPECT_NE(coinvale.Adapter(network), nullptr) << platform::EnumName(network);

    // With the log emptied, a second call that ran any step again would leave a new line
    // containing "Initializing".
    log.Clear();
    coinvale.InitializeCV();
    EXPECT_TRUE(LinesWith("Initializing").empty()) << "the library starts once";
}

// The three entries land at 0 (MainMenu), 1 (LevelComplete) and 2 (MainMenu). The lookup for
// MainMenu gives 2, so the later duplicate wins and the entry at 0 is not reached by name.
TEST_F(CoinvaleTest, TheCacheKeepsDuplicatesAndFindsTheLastEntry) {
    CVSettings settings = BasicSettings();
    for (const auto at : {PlacementNames::MainMenu, PlacementNames::LevelComplete, PlacementNames::MainMenu})
        settings.InterstitialAdSequences.push_back(
            {IterationTypes::RoundRobin, at, {I::ADMOBSTATICNTERSTITIAL}});
    WriteSettings(settings);
    Coinvale& coinvale = StartMediation();
    EXPECT_EQ(coinvale.InterstitialData.size(), 3u);
    EXPECT_EQ(coinvale.GetPlacementDataIndex(AdTypes::INTERSTITIAL, PlacementNames::MainMenu), 2);
    EXPECT_EQ(coinvale.GetPlacementDataIndex(AdTypes::INTERSTITIAL, PlacementNames::LevelComplete), 1);
    // An unknown placement also yields 0, which is a valid index too; a caller cannot tell "not
    // found" from "first entry" by this value alone.
    EXPECT_EQ(coinvale.GetPlacementDataIndex(AdTypes::INTERSTITIAL, PlacementNames::PauseScreen), 0);
    EXPECT_EQ(coinvale.GetPlacementDataIndex(AdTypes::ICON, PlacementNames::MainMenu), 0);
    EXPECT_TRUE(coinvale.BannerData.empty());
}

TEST_F(CoinvaleTest, RoundRobinStartsOneFurtherOnEveryRequestWhateverItShowed) {
    // No interstitial unit: AdMob is never ready, like the two networks without an adapter.
    Interstitials(IterationTypes::RoundRobin,
                  {I::ADMOBSTATICNTERSTITIAL, I::FACEBOOKINTERSTITIAL, I::VUNGLEVIDEOINTERSTITIAL},
                  AdMobIDs("app", "banner", "", "rewarded", ""));
    Coinvale& coinvale = StartMediation();
    // Starting at 1 shows that the walk begins at the stored turn: index 1, then 2, then back
    // round to 0. The next three requests begin at 2, 0 and 1, although no request showed
    // anything.
    coinvale.InterstitialData[0].TurnIndex = 1;
    const std::vector<std::vector<I>> orders{
        {I::FACEBOOKINTERSTITIAL, I::VUNGLEVIDEOINTERSTITIAL, I::ADMOBSTATICNTERSTITIAL},
        {I::VUNGLEVIDEOINTERSTITIAL, I::ADMOBSTATICNTERSTITIAL, I::FACEBOOKINTERSTITIAL},
        {I::ADMOBSTATICNTERSTITIAL, I::FACEBOOKINTERSTITIAL, I::VUNGLEVIDEOINTERSTITIAL},
        {I::FACEBOOKINTERSTITIAL, I::VUNGLEVIDEOINTERSTITIAL, I::ADMOBSTATICNTERSTITIAL}};
    for (const auto& order : orders) {
        log.Clear();
        coinvale.ShowInterstitialAd(kAt);
        std::vector<std::string> expected;
        for (const I network : order) expected.push_back(Failed(network));
        EXPECT_EQ(WalkLines(), expected);
    }

    // The list has three entries, so 7 is out of range. It restarts at 0 and is not reduced by
    // remainder, which would give 7 % 3 = 1 and put Facebook first. The turn is then 1, one past
    // the start used.
    coinvale.InterstitialData[0].TurnIndex = 7;
    log.Clear();
    coinvale.ShowInterstitialAd(kAt);
    EXPECT_EQ(WalkLines().front(), Failed(I::ADMOBSTATICNTERSTITIAL)) << "a counter past the list wraps to 0";
    EXPECT_EQ(coinvale.InterstitialData[0].TurnIndex, 1);
}

TEST_F(CoinvaleTest, SequentialTriesFromTheFrontAndStopsAtTheFirstNetworkThatShows) {
    // NONE sits behind AdMob and must not be reached: AdMob shows, so the walk ends after two log
    // lines.
    Interstitials(IterationTypes::Sequential, {I::FACEBOOKINTERSTITIAL, I::ADMOBSTATICNTERSTITIAL, I::NONE});
    Coinvale& coinvale = StartMediation();
    coinvale.ShowInterstitialAd(kAt);
    EXPECT_EQ(WalkLines(), (std::vector<std::string>{Failed(I::FACEBOOKINTERSTITIAL),
                                                     Showing(I::ADMOBSTATICNTERSTITIAL)}));
    // The request is logged at once, but the sandbox is only looked at after a step.
    Step(1);
    ASSERT_NE(sandbox().Showing(), nullptr);
    EXPECT_EQ(sandbox().Showing()->network(), "AdMob");
    EXPECT_EQ(sandbox().Showing()->kind(), AdKind::Interstitial);
}

// An empty list is a configured placement with nothing to try, so it passes without a walk line; a
// placement that has no entry is reported by name.
TEST_F(CoinvaleTest, AnEmptyListTriesNothingAndAMissingPlacementIsAnError) {
    Interstitials(IterationTypes::RoundRobin, {});
    Coinvale& coinvale = StartMediation();
    log.Clear();
    coinvale.ShowInterstitialAd(kAt);
    EXPECT_TRUE(WalkLines().empty());
    coinvale.ShowInterstitialAd(PlacementNames::PauseScreen);
    EXPECT_EQ(LinesWith("Data for Interstitial placement"),
              std::vector<std::string>{
                  "Coinvale: Data for Interstitial placement \"PauseScreen\" does not exist !"});
}

TEST_F(CoinvaleTest, DisplayBeforeStartUpDoesNothingButWarn) {
    Interstitials(IterationTypes::Sequential, {I::ADMOBSTATICNTERSTITIAL});
    // Created but not initialized, so the settings above exist and the three calls below are still
    // turned away, each with its own warning and without a load.
    Coinvale& coinvale = CreateCoinvale();
    coinvale.ShowInterstitialAd(kAt);
    EXPECT_FALSE(coinvale.IsRewardedVideoAvailable(kAt));
    coinvale.HideBanner();
    EXPECT_EQ(LinesWith("ignored: Coinvale has not started yet.").size(), 3u);
    EXPECT_TRUE(sandbox().loads().empty());
}

// The check does not stop at the first ready network. AdMob makes the first list available, yet
// the second list, with the same AdMob entry followed by NONE, answers false because the walk goes
// on to NONE and ends there.
TEST_F(CoinvaleTest, RewardedAvailabilityAsksEveryNetworkAndNoneEndsTheWalk) {
    Coinvale& coinvale = StartMediation();
    const std::pair<std::vector<R>, bool> cases[] = {
        {{R::VUNGLEREWARDEDVIDEO, R::ADMOBREWARDEDVIDEO}, true},
        {{R::ADMOBREWARDEDVIDEO, R::NONE}, false},
        {{}, false},
    };
    for (const auto& [networks, available] : cases) {
        CVSettings::OverrideRewardedVideoSequences({{IterationTypes::Sequential, kAt, networks}});
        EXPECT_EQ(coinvale.IsRewardedVideoAvailable(kAt), available) << networks.size();
    }

    CVSettings::OverrideRewardedVideoSequences({{IterationTypes::Sequential, kAt, {R::ADMOBREWARDEDVIDEO}}});
    // The scripted failure has to be in place before the request, so that this load ends without a
    // video and AdMob is unready when availability is asked again.
    sandbox().Script("AdMob", AdKind::Rewarded, AdOutcome::Fail("No fill"));
    dynamic_cast<CV_AdMob&>(*coinvale.Adapter(AdNetwork::AdMob)).RequestRewardedVideo();
    StepSeconds(1.0);
    const auto before = sandbox().loads().size();
    EXPECT_FALSE(coinvale.IsRewardedVideoAvailable(kAt));
    EXPECT_EQ(sandbox().loads().size(), before + 1) << "the unready network was asked to load";
    // Three checks in the loop and one after the failed load make four.
    EXPECT_EQ(LinesWith("Checking Rewarded Video availability for placement: LevelComplete").size(), 4u);
}

TEST_F(CoinvaleTest, AWatchedVideoRewardsEverySubscriberOnceWithItsPlacement) {
    Rewarded({R::ADMOBREWARDEDVIDEO});
    Coinvale& coinvale = StartMediation();
    std::vector<PlacementNames> first, second;
    // The event is keyed by owner address; two separate objects give two distinct keys even though
    // the type is empty.
    struct Owner {
    } a, b;
    Coinvale::OnRewardedVideoCompleted().Add(&a, [&](PlacementNames p) { first.push_back(p); });
    Coinvale::OnRewardedVideoCompleted().Add(&b, [&](PlacementNames p) { second.push_back(p); });

    coinvale.ShowRewardedVideo(kAt);
    Step(1);
    ASSERT_NE(sandbox().Showing(), nullptr);
    sandbox().FinishVideo();
    sandbox().SendReward();  // some networks report a reward twice
    Step(2);
    sandbox().Close();
    Step(2);
    EXPECT_EQ(first, std::vector<PlacementNames>{kAt});
    EXPECT_EQ(second, std::vector<PlacementNames>{kAt});
    // The event is reached through a static call and the handlers capture local vectors by
    // reference, so they are taken off before those vectors go out of scope.
    Coinvale::OnRewardedVideoCompleted().Remove(&a);
    Coinvale::OnRewardedVideoCompleted().Remove(&b);
}

TEST_F(CoinvaleTest, SoundAndTimeComeBackHoweverAFullScreenAdEnds) {
    CVSettings settings = BasicSettings();
    settings.InterstitialAdSequences = {{IterationTypes::Sequential, kAt, {I::ADMOBSTATICNTERSTITIAL}}};
    settings.RewardedAdSequences = {{IterationTypes::Sequential, kAt, {R::ADMOBREWARDEDVIDEO}}};
    WriteSettings(settings);
    Coinvale& coinvale = StartMediation();
    // A value other than 1 shows that the earlier scale is put back, not merely reset to normal
    // speed.
    platform::Time::SetTimeScale(0.75f);
    // One way for a full-screen ad to end. The end callback runs once the ad is up; it is empty
    // for the refused shows, which leave nothing to close.
    struct Case {
        const char* name;
        bool rewarded;
        const char* showError;  ///< the SDK refuses to show, so the ad never covers the game
        std::function<void()> end;
    };
    const Case cases[] = {
        {"interstitial closed", false, nullptr, [] { sandbox().Close(); }},
        {"video skipped", true, nullptr, [] { sandbox().Close(); }},
        {"video finished", true, nullptr,
         [] {
             sandbox().FinishVideo();
             sandbox().Close();
         }},
        {"interstitial failed to show", false, "Internal error", [] {}},
        {"video failed to show", true, "Internal error", [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A skipped video is replaced at the next readiness test; the replacement lands within a second.
        coinvale.IsRewardedVideoAvailable(kAt);
        StepSeconds(1.0);
        // Armed for the kind this case is about to show, and after the load has landed, so it is
        // the show that fails and not the load.
        if (c.showError)
            sandbox().FailNextShow("AdMob", c.rewarded ? AdKind::Rewarded : AdKind::Interstitial,
                                   c.showError);
        c.rewarded ? coinvale.ShowRewardedVideo(kAt) : coinvale.ShowInterstitialAd(kAt);
        Step(1);
        // Both outcomes are checked here: an ad that opened pauses sound and drops the scale from
        // 0.75 to 0.01, while a refused one must already have left both as they were.
        EXPECT_EQ(platform::AudioListener::pause(), c.showError == nullptr);
        EXPECT_FLOAT_EQ(platform::Time::timeScale(), c.showError ? 0.75f : 0.01f)
            << "the project's pause scale";
        c.end();
        Step(2);
        EXPECT_FALSE(platform::AudioListener::pause());
        EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.75f);
        EXPECT_FALSE(FullScreenAdPause::Active());
    }
}

TEST_F(CoinvaleTest, AScaleTheGameSetsWhileAnAdCoversItStandsAfterTheClose) {
    Interstitials(IterationTypes::Sequential, {I::ADMOBSTATICNTERSTITIAL});
    Coinvale& coinvale = StartMediation();
    // The revive sets the play scale under its video; the end routine sets the pause scale, the very value
    // the ad held the game at, under the level's last ad.
    for (const float set : {1.0f, 0.01f}) {
        SCOPED_TRACE(set);
        // Differs from both values set below, so restoring the scale saved before the ad would be
        // caught in either pass.
        platform::Time::SetTimeScale(0.75f);
        StepSeconds(1.0);  // the closed ad's replacement lands
        coinvale.ShowInterstitialAd(kAt);
        Step(1);
        ASSERT_TRUE(FullScreenAdPause::Active());
        // In the second pass this writes 0.01 over 0.01. The value does not change, so comparing
        // scales cannot reveal that the game made this write, yet it still has to outlast the
        // close.
        platform::Time::SetTimeScale(set);
        sandbox().Close();
        Step(2);
        EXPECT_FALSE(FullScreenAdPause::Active());
        EXPECT_FLOAT_EQ(platform::Time::timeScale(), set);
    }
}

TEST_F(CoinvaleTest, ASecondFullScreenAdRefusedWhileOneShowsLeavesTheGameHeld) {
    Interstitials(IterationTypes::Sequential, {I::ADMOBSTATICNTERSTITIAL});
    // The override adds the rewarded list beside the interstitial one; calling Rewarded here would
    // write fresh settings without it.
    CVSettings::OverrideRewardedVideoSequences({{IterationTypes::Sequential, kAt, {R::ADMOBREWARDEDVIDEO}}});
    Coinvale& coinvale = StartMediation();
    coinvale.ShowInterstitialAd(kAt);
    Step(1);
    coinvale.ShowRewardedVideo(kAt);  // the sandbox refuses: another full-screen ad is showing
    Step(2);
    // The refusal ends the second request only. If it released the hold, the game would run with
    // sound underneath the interstitial that is still open.
    EXPECT_TRUE(FullScreenAdPause::Active());
    EXPECT_TRUE(platform::AudioListener::pause());
    sandbox().Close();
    Step(2);
    EXPECT_FALSE(FullScreenAdPause::Active());
}

// The banner walk follows the list in the same way: UNITYADSBANNER fails, ADMOBBANNER shows, and
// exactly one banner is visible.
TEST_F(CoinvaleTest, BannersShowAtTheirPlacementAndHide) {
    CVSettings settings = BasicSettings();
    settings.BannerAdSequences = {
        {IterationTypes::Sequential, kAt, {BannerAdvertType::UNITYADSBANNER, BannerAdvertType::ADMOBBANNER}}};
    WriteSettings(settings);
    Coinvale& coinvale = StartMediation();
    coinvale.ShowBannerAd(kAt);
    EXPECT_EQ(
        LinesWith("(BANNER) "),
        (std::vector<std::string>{"Coinvale: (BANNER) UNITYADSBANNER Failed to display at LevelComplete",
                                  "Coinvale: (BANNER) Showing ADMOBBANNER at LevelComplete"}));
    EXPECT_EQ(sandbox().VisibleBanners(), 1);
    coinvale.HideBanner(kAt);
    EXPECT_EQ(sandbox().VisibleBanners(), 0);
    coinvale.DestroyBanner();
    coinvale.ShowBannerAd(kAt);
    EXPECT_EQ(sandbox().VisibleBanners(), 1) << "destroying leaves a fresh hidden banner that shows";
}
