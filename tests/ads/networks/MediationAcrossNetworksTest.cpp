/*
 * Runs the mediation with several networks configured at once and checks which of them serves a
 * placement, who pays and when the game is held. A sequence lists networks for a placement; with
 * Sequential iteration a network that has no ad is passed over and the next one is tried. Sandbox
 * failures are scripted before Start, because the networks load during set-up. Once the mediation
 * runs, tests change the live CVSettings sequences instead of the fixture's copy, and they read
 * the outcome from the ad the sandbox is showing.
 */
#include <gtest/gtest.h>

#include <string>

#include "NetworksFixture.h"
#include "ads/FullScreenAdPause.h"
#include "platform/sdk/SandboxAd.h"

using namespace VantrelInteractive::Coinvale;
using platform::sdk::AdKind;
using platform::sdk::AdOutcome;
using IterationTypes = VantrelInteractive::Coinvale::IterationTypes;

namespace {

class MediationAcrossNetworksTest : public ads_testing::NetworksFixture {
protected:
    MediationAcrossNetworksTest() {
        settings.UnityAds_Google = UnityAdsIDs("unity-game");
        settings.Vungle_Google = VungleIDs("vungle-app", "vungle-interstitial", "vungle-rewarded");
        settings.Leadbolt_Google = LeadboltIDs("leadbolt-key");
        settings.AdColony_Google = AdColonyIDs("adcolony-app", "adcolony-interstitial", "adcolony-rewarded");
        settings.AppLovin_Google = AppLovinIDs("applovin-key");
        settings.InMobi_Google =
            InMobiIDs("inmobi-account", "inmobi-banner", "inmobi-interstitial", "inmobi-rewarded");
        settings.IronSource_Google = IronSourceIDs("iron-key");
    }

    // Replaces the whole rewarded list with one sequential entry for LevelFailed. It touches only
    // the fixture's copy, so it takes effect through a following Start or when the test copies it
    // into CVSettings.
    void Rewarded(std::vector<RewardedAdvertType> networks) {
        settings.RewardedAdSequences = {
            RewardedAdSequence(IterationTypes::Sequential, PlacementNames::LevelFailed, std::move(networks))};
    }
};

}  // namespace

TEST_F(MediationAcrossNetworksTest, WhenTheFirstTwoNetworksCannotFillTheThirdServesAndPays) {
    // AdMob and Unity Ads fail their first rewarded load, which leaves Vungle, third in the list,
    // as the first network able to serve.
    sandbox().Script("AdMob", AdKind::Rewarded, AdOutcome::Fail("No fill"));
    sandbox().Script("UnityAds", AdKind::Rewarded, AdOutcome::Fail("No fill"));
    Rewarded({RewardedAdvertType::ADMOBREWARDEDVIDEO, RewardedAdvertType::UNITYADSREWARDEDVIDEO,
              RewardedAdvertType::VUNGLEREWARDEDVIDEO});
    // The returned adapter is not used. Start is called to write the settings and bring up the
    // mediation, and asking for the base adapter type lets the cast succeed whichever class serves
    // AdMob.
    Start<CV_NetworkAdapter>(AdNetwork::AdMob);
    Coinvale::Instance()->ShowRewardedVideo(PlacementNames::LevelFailed);
    Step(1);
    ASSERT_NE(sandbox().Showing(), nullptr);
    EXPECT_EQ(sandbox().Showing()->network(), "Vungle");
    WatchToTheEnd();
    EXPECT_EQ(rewards, std::vector<PlacementNames>{PlacementNames::LevelFailed});
}

TEST_F(MediationAcrossNetworksTest, PastTwoNetworksThatCannotFillTheThirdServesAnInterstitialAndAVideo) {
    // AdColony fails its interstitial but fills its video, and InMobi does the reverse. Each of
    // them therefore has to be passed over for one kind and serve the other, which would go wrong
    // if readiness were kept per network instead of per kind.
    sandbox().Script("IronSource", AdKind::Interstitial, AdOutcome::Fail("No fill"));
    sandbox().Script("AdColony", AdKind::Interstitial, AdOutcome::Fail("No fill"));
    sandbox().Script("AppLovin", AdKind::Rewarded, AdOutcome::Fail("No fill"));
    sandbox().Script("InMobi", AdKind::Rewarded, AdOutcome::Fail("No fill"));
    settings.InterstitialAdSequences = {InterstitialAdSequence(
        IterationTypes::Sequential, PlacementNames::LevelComplete,
        {InterstitialAdvertType::IRONSOURCEINTERSTITIAL, InterstitialAdvertType::ADCOLONYVIDEOINTERSTITIAL,
         InterstitialAdvertType::INMOBIINTERSTITIAL})};
    Rewarded({RewardedAdvertType::APPLOVINREWARDEDVIDEO, RewardedAdvertType::INMOBIREWARDEDVIDEO,
              RewardedAdvertType::ADCOLONYREWARDEDVIDEO});
    Start<CV_NetworkAdapter>(AdNetwork::AdMob);

    Coinvale::Instance()->ShowInterstitialAd(PlacementNames::LevelComplete);
    Step(1);
    ASSERT_NE(sandbox().Showing(), nullptr);
    EXPECT_EQ(sandbox().Showing()->network(), "InMobi");
    // The whole list is compared, so it also proves the order of the attempts and that InMobi,
    // which did serve, wrote no failure line.
    EXPECT_EQ(
        LinesWith("Failed to display at LevelComplete"),
        (std::vector<std::string>{"Coinvale: (INTERSTITIAL) IRONSOURCEINTERSTITIAL Failed to display at "
                                  "LevelComplete",
                                  "Coinvale: (INTERSTITIAL) ADCOLONYVIDEOINTERSTITIAL Failed to display at "
                                  "LevelComplete"}));
    WatchToTheEnd();

    Coinvale::Instance()->ShowRewardedVideo(PlacementNames::LevelFailed);
    Step(1);
    ASSERT_NE(sandbox().Showing(), nullptr);
    EXPECT_EQ(sandbox().Showing()->network(), "AdColony");
    // The kind matters as well as the network, since AdColony was scripted to fail the other kind
    // in this test.
    EXPECT_EQ(sandbox().Showing()->kind(), AdKind::Rewarded);
    WatchToTheEnd();
    EXPECT_EQ(rewards, std::vector<PlacementNames>{PlacementNames::LevelFailed});
}

TEST_F(MediationAcrossNetworksTest, ARewardedVideoIsAvailableWhenALaterNetworkIsReady) {
    sandbox().Script("AdMob", AdKind::Rewarded, AdOutcome::Fail("No fill"));
    Rewarded({RewardedAdvertType::ADMOBREWARDEDVIDEO, RewardedAdvertType::VUNGLEREWARDEDVIDEO});
    Start<CV_NetworkAdapter>(AdNetwork::AdMob);
    EXPECT_TRUE(Coinvale::Instance()->IsRewardedVideoAvailable(PlacementNames::LevelFailed));

    // With Vungle taken out of the live list, only AdMob remains, and its load failed. No time is
    // stepped between the two checks, so a retry cannot have filled it in the meantime.
    CVSettings::GetRewardedAdSequences().front().NetworkList = {RewardedAdvertType::ADMOBREWARDEDVIDEO};
    EXPECT_FALSE(Coinvale::Instance()->IsRewardedVideoAvailable(PlacementNames::LevelFailed));
}

TEST_F(MediationAcrossNetworksTest, EveryNetworkHoldsTheGameFromItsAdOpeningToItsClose) {
    Start<CV_NetworkAdapter>(AdNetwork::AdMob);
    // Pairs the advert type put in the sequence with the network name that the sandbox ad must
    // report.
    const std::pair<InterstitialAdvertType, const char*> cases[] = {
        {InterstitialAdvertType::UNITYADSVIDEOINTERSTITIAL, "UnityAds"},
        {InterstitialAdvertType::VUNGLEVIDEOINTERSTITIAL, "Vungle"},
        {InterstitialAdvertType::LEADBOLTSTATICNTERSTITIAL, "Leadbolt"},
        {InterstitialAdvertType::ADCOLONYVIDEOINTERSTITIAL, "AdColony"},
        {InterstitialAdvertType::APPLOVINVIDEOINTERSTITIAL, "AppLovin"},
        {InterstitialAdvertType::INMOBIINTERSTITIAL, "InMobi"},
        {InterstitialAdvertType::IRONSOURCEINTERSTITIAL, "IronSource"},
    };
    for (const auto& [advert, network] : cases) {
        SCOPED_TRACE(network);
        // The list is replaced by a single advert, so no other network can step in and hide one
        // that fails to show.
        CVSettings::GetInterstitialAdSequences() = {
            InterstitialAdSequence(IterationTypes::Sequential, PlacementNames::PauseScreen, {advert})};
        Coinvale::Instance()->ShowInterstitialAd(PlacementNames::PauseScreen);
        Step(2);
        ASSERT_NE(sandbox().Showing(), nullptr);
        EXPECT_EQ(sandbox().Showing()->network(), network);
        // The hold is checked while the ad is open and again one frame after the close. A network
        // that missed either callback would leave the game running under its ad or stopped after
        // it.
        EXPECT_TRUE(FullScreenAdPause::Active());
        sandbox().Close();
        Step(1);
        EXPECT_FALSE(FullScreenAdPause::Active());
        StepSeconds(1.0);
    }
}

TEST_F(MediationAcrossNetworksTest, AVideoSkippedBeforeItsEndPaysNothingAndAnotherIsReadySoon) {
    Start<CV_NetworkAdapter>(AdNetwork::AdMob);
    const std::pair<RewardedAdvertType, const char*> cases[] = {
        {RewardedAdvertType::ADCOLONYREWARDEDVIDEO, "AdColony"},
        {RewardedAdvertType::APPLOVINREWARDEDVIDEO, "AppLovin"},
        {RewardedAdvertType::INMOBIREWARDEDVIDEO, "InMobi"},
        {RewardedAdvertType::IRONSOURCEREWARDEDVIDEO, "IronSource"},
    };
    for (const auto& [advert, network] : cases) {
        SCOPED_TRACE(network);
        Rewarded({advert});
        // The mediation is already running, so the list built by Rewarded has to be copied into
        // the live settings before the show.
        CVSettings::GetRewardedAdSequences() = settings.RewardedAdSequences;
        Coinvale::Instance()->ShowRewardedVideo(PlacementNames::LevelFailed);
        Step(2);
        ASSERT_NE(sandbox().Showing(), nullptr);
        EXPECT_EQ(sandbox().Showing()->network(), network);
        EXPECT_TRUE(FullScreenAdPause::Active());
        // Closing without a FinishVideo call first is what makes this a skipped video.
        sandbox().Close();
        Step(1);
        EXPECT_FALSE(FullScreenAdPause::Active());
        // The answer is not checked, since the next video may still be loading just after the
        // close. The second that follows gives it time, and the show after it is the real test.
        Coinvale::Instance()->IsRewardedVideoAvailable(PlacementNames::LevelFailed);
        StepSeconds(1.0);
        Coinvale::Instance()->ShowRewardedVideo(PlacementNames::LevelFailed);
        Step(2);
        EXPECT_NE(sandbox().Showing(), nullptr) << "another video plays";
        sandbox().Close();
        StepSeconds(1.0);
    }
    // Two videos for each of four networks, eight in all, were closed before their end, and none
    // may have paid.
    EXPECT_TRUE(rewards.empty());
}
