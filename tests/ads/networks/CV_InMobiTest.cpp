/*
 * Checks the InMobi adapter's banner, interstitial and rewarded flows against the ad sandbox.
 * Unlike the other two kinds, a banner is not loaded at set-up: the first show requests it and it
 * appears by itself once loaded. Request counts are read from the log, so each test follows how
 * many times the adapter has asked so far.
 */
#include <gtest/gtest.h>

#include "NetworksFixture.h"
#include "ads/networks/CV_InMobi.h"
#include "platform/sdk/inmobi/InMobiPlugin.h"
#include "project/SharedUtils.h"

using namespace VantrelInteractive::Coinvale;
using platform::sdk::AdKind;
using platform::sdk::AdOutcome;
using platform::sdk::inmobi::InMobiPlugin;
using VantrelInteractive::Shared::Platforms;
using VantrelInteractive::Shared::SharedUtils;

namespace {

class CV_InMobiTest : public ads_testing::NetworksFixture {
protected:
    // Only the Google record is filled in, which the last test uses by switching the platform to
    // Apple.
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
    // Available although no banner exists yet, because showing is what creates one.
    EXPECT_TRUE(inmobi.IsBannerAvailable());
    ASSERT_TRUE(inmobi.ShowBanner());
    ASSERT_TRUE(inmobi.bannerAd);
    EXPECT_EQ(inmobi.bannerAd->width(), 320);
    EXPECT_EQ(inmobi.bannerAd->height(), 50);
    // The show only started the request. The banner becomes visible during this second, with no
    // further call.
    StepSeconds(1.0);
    EXPECT_EQ(LinesWith("Coinvale: InMobi: Banner Ad Loaded.").size(), 1u);
    EXPECT_EQ(sandbox().VisibleBanners(), 1);
    ASSERT_TRUE(inmobi.ShowBanner());
    EXPECT_EQ(LinesWith("Requesting InMobi Banner.").size(), 1u) << "one banner is enough";
    inmobi.HideBanner();
    EXPECT_EQ(sandbox().VisibleBanners(), 0);
    EXPECT_FALSE(inmobi.bannerAd);
    // Hiding dropped the banner object, so this show has to request again and the count goes from
    // 1 to 2.
    ASSERT_TRUE(inmobi.ShowBanner());
    EXPECT_EQ(LinesWith("Requesting InMobi Banner.").size(), 2u) << "a hidden banner is gone";
}

// The single scripted failure hits the first request. One second in, the failure is logged but
// there is still one request; at three seconds there are two, and at four the second banner is
// visible.
TEST_F(CV_InMobiTest, AFailedBannerIsLoggedWithItsErrorAndAskedForAgainAfterAWait) {
    sandbox().Script("InMobi", AdKind::Banner, AdOutcome::Fail("No fill"));
    CV_InMobi& inmobi = Start<CV_InMobi>(AdNetwork::InMobi);
    inmobi.ShowBanner();
    StepSeconds(1.0);
    EXPECT_EQ(LinesWith("Coinvale: InMobi: Banner Ad Load Failed: No fill").size(), 1u);
    EXPECT_EQ(LinesWith("Requesting InMobi Banner.").size(), 1u) << "not at once";
    StepSeconds(2.0);
    EXPECT_EQ(LinesWith("Requesting InMobi Banner.").size(), 2u);
    StepSeconds(1.0);
    EXPECT_EQ(sandbox().VisibleBanners(), 1);
}

// The next interstitial is requested as soon as the current one is displayed, not when it closes.
TEST_F(CV_InMobiTest, DisplayedInterstitialsAndRewardedActionsPrepareTheNextAd) {
    CV_InMobi& inmobi = Start<CV_InMobi>(AdNetwork::InMobi);
    ASSERT_TRUE(inmobi.ShowInterstitial());
    Step(1);
    EXPECT_EQ(LinesWith("Coinvale: InMobi: Interstitial Ad Displayed.").size(), 1u);
    // One request came from set-up and the other from the display.
    EXPECT_EQ(LinesWith("Requesting InMobi Interstitial.").size(), 2u) << "asked for when displayed";
    WatchToTheEnd();
    ASSERT_TRUE(inmobi.ShowRewardedVideo(PlacementNames::LevelSelection));
    WatchToTheEnd();
    // The video has already run to its end, so this is a further reward event. The reward list
    // must still hold one entry.
    sandbox().SendReward();
    Step(1);
    EXPECT_EQ(rewards, std::vector<PlacementNames>{PlacementNames::LevelSelection});
    EXPECT_EQ(LinesWith("Coinvale: InMobi: Rewarded Ad Shown.").size(), 1u);
    EXPECT_EQ(LinesWith("Requesting InMobi Rewarded Video.").size(), 2u);
    StepSeconds(1.0);
    EXPECT_TRUE(inmobi.IsInterstitialLoaded());
    EXPECT_TRUE(inmobi.IsRewardedVideoLoaded());
}

// On Apple there is no InMobi record, so the account and banner ids are empty. The show still
// returns true, yet no load reaches the sandbox.
TEST_F(CV_InMobiTest, WithoutARecordTheBannerStillCountsAsShownAndSaysItsIdIsNull) {
    SharedUtils::Platform() = Platforms::Apple;
    CV_InMobi& inmobi = Start<CV_InMobi>(AdNetwork::InMobi);
    EXPECT_EQ(InMobiPlugin::AccountId(), "");
    EXPECT_TRUE(inmobi.ShowBanner()) << "an InMobi banner always counts as shown";
    EXPECT_EQ(LinesWith("Coinvale: InMobi Banner Id is NULL").size(), 1u);
    EXPECT_TRUE(LoadsOf("InMobi").empty());
}
