#include <gtest/gtest.h>

#include "NetworksFixture.h"
#include "ads/networks/CV_AdColony.h"
#include "platform/sdk/adcolony/Ads.h"
#include "platform/storage/Prefs.h"
#include "project/SharedUtils.h"

using namespace VantrelInteractive::Coinvale;
using platform::sdk::adcolony::Ads;
using VantrelInteractive::Shared::SharedUtils;

namespace {

class CV_AdColonyTest : public ads_testing::NetworksFixture {
protected:
    CV_AdColonyTest() {
        settings.AdColony_Google = AdColonyIDs("adcolony-app", "adcolony-interstitial", "adcolony-rewarded");
    }
};

}  // namespace

TEST_F(CV_AdColonyTest, ConfiguresWithConsentThenLoadsBothZones) {
    platform::Prefs::SetInt("ConsentGiven", 1);
    CV_AdColony& adcolony = Start<CV_AdColony>(AdNetwork::AdColony);
    EXPECT_TRUE(Ads::options().GdprRequired);
    EXPECT_EQ(Ads::options().GdprConsentString, "1");
    EXPECT_TRUE(adcolony.isConfigured);
    EXPECT_EQ(LinesWith("AdColony.Ads.OnRequestInterstitial calledadcolony-interstitial").size(), 1u);
    EXPECT_EQ(LinesWith("AdColony.Ads.OnRequestRewardedVideo calledadcolony-rewarded").size(), 1u);
    EXPECT_TRUE(adcolony.IsInterstitialLoaded());
    EXPECT_TRUE(adcolony.IsRewardedVideoLoaded());
}

TEST_F(CV_AdColonyTest, AnEmptyRewardedZoneConfiguresTheInterstitialZoneOnly) {
    settings.AdColony_Google = AdColonyIDs("adcolony-app", "adcolony-interstitial", "");
    CV_AdColony& adcolony = Start<CV_AdColony>(AdNetwork::AdColony);
    EXPECT_TRUE(adcolony.isConfigured);
    EXPECT_EQ(LinesWith("AdColony Rewarded Video Id is NULL").size(), 1u);
    EXPECT_EQ(LoadsOf("AdColony").size(), 1u);
    EXPECT_FALSE(adcolony.ShowRewardedVideo(PlacementNames::MainMenu));
}

TEST_F(CV_AdColonyTest, ARepeatedSetUpRegistersItsHandlersOnceSoOneVideoPaysOnce) {
    settings.AdColony_Google = AdColonyIDs("", "adcolony-interstitial", "adcolony-rewarded");
    CV_AdColony& adcolony = Start<CV_AdColony>(AdNetwork::AdColony);
    EXPECT_FALSE(adcolony.isConfigured) << "no application id, no zones";
    EXPECT_EQ(LinesWith("AdColony Configuration Failed !").size(), 1u);
    adcolony.AdIDs.AppID = "adcolony-app";
    adcolony.RequestInterstitial();  // not configured: the whole set-up again
    StepSeconds(1.0);
    ASSERT_TRUE(adcolony.isConfigured);
    EXPECT_EQ(LinesWith("AdColony Configured !").size(), 1u) << "one configuration handler";
    ASSERT_TRUE(adcolony.ShowRewardedVideo(PlacementNames::LevelComplete));
    WatchToTheEnd();
    EXPECT_EQ(rewards, std::vector<PlacementNames>{PlacementNames::LevelComplete});
    EXPECT_EQ(LinesWith("AdColony: Rewarded Video was completed.").size(), 1u);
}

TEST_F(CV_AdColonyTest, TestAdsUseTheSampleZones) {
    SharedUtils::TestAds() = true;
    CV_AdColony& adcolony = Start<CV_AdColony>(AdNetwork::AdColony);
    EXPECT_EQ(adcolony.AdIDs.InterstitalZoneID, CV_AdColony::TestIDs().InterstitalZoneID);
    ASSERT_EQ(LoadsOf("AdColony").size(), 2u);
    EXPECT_EQ(LoadsOf("AdColony")[1]->adUnit(), CV_AdColony::TestIDs().RewardedZoneID);
}
