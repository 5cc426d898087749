/*
 * Exercises the AdColony adapter against the sandbox SDK: configuration, zone requests, rewards
 * and expiry. A test adjusts settings or preferences first, then Start brings up the mediation and
 * hands back the adapter, and the checks read the log, the recorded loads and the adapter's state.
 * A request on an adapter that is not configured runs the whole set-up again, so handler
 * registration has to stand being repeated. Ads load and expire as frames are stepped, so a test
 * steps time between a new request and the check that it was filled.
 */
#include <gtest/gtest.h>

#include "NetworksFixture.h"
#include "ads/networks/CV_AdColony.h"
#include "platform/sdk/adcolony/Ads.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/Prefs.h"
#include "project/SharedUtils.h"

using namespace VantrelInteractive::Coinvale;
using platform::sdk::adcolony::AdOrientationType;
using platform::sdk::adcolony::Ads;
using VantrelInteractive::Shared::Platforms;
using VantrelInteractive::Shared::SharedUtils;

namespace {

class CV_AdColonyTest : public ads_testing::NetworksFixture {
protected:
    CV_AdColonyTest() {
        // The default record, for Google; a test that needs other identifiers replaces it before
        // calling Start.
        settings.AdColony_Google = AdColonyIDs("adcolony-app", "adcolony-interstitial", "adcolony-rewarded");
    }
};

}  // namespace

TEST_F(CV_AdColonyTest, ConfiguresWithTheConsentTextThenLoadsBothZones) {
    const std::pair<int, const char*> cases[] = {{1, "1"}, {0, "0"}};
    for (const auto& [stored, consent] : cases) {
        SCOPED_TRACE(stored);
        // Stored before Start, because the consent text is handed over with the options at
        // configuration. The regulation flag is set for both answers and only the text differs.
        platform::Prefs::SetInt("ConsentGiven", stored);
        log.Clear();
        CV_AdColony& adcolony = Start<CV_AdColony>(AdNetwork::AdColony);
        EXPECT_TRUE(Ads::options().GdprRequired);
        EXPECT_EQ(Ads::options().GdprConsentString, consent);
        EXPECT_EQ(Ads::options().AdOrientation, AdOrientationType::All);
        EXPECT_TRUE(adcolony.isConfigured);
        EXPECT_EQ(LinesWith("AdColony.Ads.OnRequestInterstitial calledadcolony-interstitial").size(), 1u);
        EXPECT_EQ(LinesWith("AdColony.Ads.OnRequestRewardedVideo calledadcolony-rewarded").size(), 1u);
        EXPECT_TRUE(adcolony.IsInterstitialLoaded());
        EXPECT_TRUE(adcolony.IsRewardedVideoLoaded());
        // The next case needs a fresh adapter that configures itself again, so this one is removed
        // and a frame passes first.
        platform::Object::Destroy(adcolony.gameObject());
        Step(1);
    }
}

TEST_F(CV_AdColonyTest, AnEmptyRewardedZoneConfiguresTheInterstitialZoneOnly) {
    // The third argument is the rewarded zone. Leaving it empty must cost the adapter that zone
    // alone: it still configures, loads one ad and refuses to show a video.
    settings.AdColony_Google = AdColonyIDs("adcolony-app", "adcolony-interstitial", "");
    CV_AdColony& adcolony = Start<CV_AdColony>(AdNetwork::AdColony);
    EXPECT_TRUE(adcolony.isConfigured);
    EXPECT_EQ(LinesWith("AdColony Rewarded Video Id is NULL").size(), 1u);
    EXPECT_EQ(LoadsOf("AdColony").size(), 1u);
    EXPECT_FALSE(adcolony.ShowRewardedVideo(PlacementNames::MainMenu));
}

TEST_F(CV_AdColonyTest, ARepeatedSetUpRegistersItsHandlersOnceSoOneVideoPaysOnce) {
    // Without an application id the first set-up fails, which leaves room for a second one on the
    // same adapter.
    settings.AdColony_Google = AdColonyIDs("", "adcolony-interstitial", "adcolony-rewarded");
    CV_AdColony& adcolony = Start<CV_AdColony>(AdNetwork::AdColony);
    EXPECT_FALSE(adcolony.isConfigured) << "no application id, no zones";
    EXPECT_EQ(LinesWith("AdColony Configuration Failed !").size(), 1u);
    adcolony.AdIDs.AppID = "adcolony-app";
    adcolony.RequestInterstitial();  // not configured: the whole set-up again
    StepSeconds(1.0);
    ASSERT_TRUE(adcolony.isConfigured);
    EXPECT_EQ(LinesWith("Setting up AdColony !").size(), 2u);
    // Two set-ups ran, so a handler registered in each would have logged this line twice.
    EXPECT_EQ(LinesWith("AdColony Configured !").size(), 1u) << "one configuration handler";
    ASSERT_TRUE(adcolony.ShowRewardedVideo(PlacementNames::LevelComplete));
    WatchToTheEnd();
    sandbox().SendReward();  // a stray second grant for the same video
    Step(1);
    EXPECT_EQ(rewards, std::vector<PlacementNames>{PlacementNames::LevelComplete});
    EXPECT_EQ(LinesWith("AdColony: Rewarded Video was completed.").size(), 1u);
    // A stray grant that got through would have asked for a third video as well as paying twice.
    EXPECT_EQ(LinesWith("Requesting AdColony Rewarded Video.").size(), 2u) << "set-up and the grant";
}

TEST_F(CV_AdColonyTest, AnOpenedOrExpiringInterstitialIsRequestedAgain) {
    // Gives AdColony ads a life of 10 seconds; written before Start so that it covers the ads
    // loaded at set-up.
    ASSERT_TRUE(
        platform::FileSystem::WriteText(platform::DataFolder::Path() / "AdSandbox.json",
                                        R"({"Ads": [{"Network": "AdColony", "ExpirySeconds": 10}]})"));
    CV_AdColony& adcolony = Start<CV_AdColony>(AdNetwork::AdColony);
    ASSERT_TRUE(adcolony.ShowInterstitial());
    Step(1);
    EXPECT_EQ(LinesWith("Coinvale: AdColony.Ads.OnOpened called").size(), 1u);
    EXPECT_EQ(LinesWith("Requesting AdColony Interstitial.").size(), 2u) << "asked for when it opened";
    sandbox().Close();
    StepSeconds(1.0);
    EXPECT_TRUE(adcolony.IsInterstitialLoaded());

    // The interstitial requested on opening and the video from set-up are both past 10 seconds by
    // the end of this step. Interstitial requests go from 1 at set-up to 2 on opening and 3 on
    // expiry, while the video stays at 1 until something asks for it.
    StepSeconds(10.0);
    EXPECT_EQ(LinesWith("Coinvale: AdColony.Ads.OnExpiring called").size(), 2u) << "each zone's ad";
    EXPECT_EQ(LinesWith("Requesting AdColony Interstitial.").size(), 3u);
    EXPECT_EQ(LinesWith("Requesting AdColony Rewarded Video.").size(), 1u) << "only the interstitial zone";
    EXPECT_FALSE(adcolony.IsRewardedVideoLoaded()) << "an expired video is no video";
    EXPECT_FALSE(adcolony.ShowRewardedVideo(PlacementNames::LevelFailed));
    EXPECT_EQ(LinesWith("Requesting AdColony Rewarded Video.").size(), 3u) << "twice from the show";
    StepSeconds(1.0);
    EXPECT_TRUE(adcolony.IsInterstitialLoaded());
    EXPECT_TRUE(adcolony.IsRewardedVideoLoaded());
}

TEST_F(CV_AdColonyTest, TestAdsUseTheSampleZones) {
    // The fixture's own identifiers are still in the settings, so finding the sample ones shows
    // that test mode takes precedence.
    SharedUtils::TestAds() = true;
    CV_AdColony& adcolony = Start<CV_AdColony>(AdNetwork::AdColony);
    EXPECT_EQ(adcolony.AdIDs.AppID, CV_AdColony::TestIDs().AppID);
    ASSERT_EQ(LoadsOf("AdColony").size(), 2u);
    EXPECT_EQ(LoadsOf("AdColony")[0]->adUnit(), CV_AdColony::TestIDs().InterstitalZoneID);
    EXPECT_EQ(LoadsOf("AdColony")[1]->adUnit(), CV_AdColony::TestIDs().RewardedZoneID);
}
