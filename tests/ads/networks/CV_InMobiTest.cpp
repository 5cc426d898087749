#include <gtest/gtest.h>

#include "NetworksFixture.h"
#include "ads/networks/CV_InMobi.h"
#include "platform/sdk/inmobi/InMobiPlugin.h"

using namespace VantrelInteractive::Coinvale;
using platform::sdk::inmobi::InMobiPlugin;

namespace {

class CV_InMobiTest : public ads_testing::NetworksFixture {
protected:
    CV_InMobiTest() {
        settings.InMobi_Google =
            InMobiIDs("inmobi-account", "inmobi-banner", "inmobi-interstitial", "inmobi-rewarded");
    }
};

}  // namespace

TEST_F(CV_InMobiTest, ShowBannerRequestsABannerWhenNoneExistsAndItShowsItself) {
    CV_InMobi& inmobi = Start<CV_InMobi>(AdNetwork::InMobi);
    EXPECT_EQ(InMobiPlugin::AccountId(), "inmobi-account");
    EXPECT_FALSE(inmobi.bannerAd) << "no banner at set-up";
    EXPECT_TRUE(inmobi.IsBannerAvailable());
    ASSERT_TRUE(inmobi.ShowBanner());
    ASSERT_TRUE(inmobi.bannerAd);
    EXPECT_EQ(inmobi.bannerAd->width(), 320);
    EXPECT_EQ(inmobi.bannerAd->height(), 50);
    StepSeconds(1.0);
    EXPECT_EQ(sandbox().VisibleBanners(), 1);
    ASSERT_TRUE(inmobi.ShowBanner());
    EXPECT_EQ(LinesWith("Requesting InMobi Banner.").size(), 1u) << "one banner is enough";
    inmobi.HideBanner();
    EXPECT_EQ(sandbox().VisibleBanners(), 0);
    EXPECT_FALSE(inmobi.bannerAd);
}

TEST_F(CV_InMobiTest, DisplayedInterstitialsAndRewardedActionsPrepareTheNextAd) {
    CV_InMobi& inmobi = Start<CV_InMobi>(AdNetwork::InMobi);
    ASSERT_TRUE(inmobi.ShowInterstitial());
    Step(1);
    EXPECT_EQ(LinesWith("Requesting InMobi Interstitial.").size(), 2u) << "asked for when displayed";
    WatchToTheEnd();
    ASSERT_TRUE(inmobi.ShowRewardedVideo(PlacementNames::LevelSelection));
    WatchToTheEnd();
    EXPECT_EQ(rewards, std::vector<PlacementNames>{PlacementNames::LevelSelection});
    EXPECT_EQ(LinesWith("Requesting InMobi Rewarded Video.").size(), 2u);
    StepSeconds(1.0);
    EXPECT_TRUE(inmobi.IsInterstitialLoaded());
    EXPECT_TRUE(inmobi.IsRewardedVideoLoaded());
}
