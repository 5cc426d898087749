/*
 * These tests cover the IronSource adapter, which shares the work with its SDK: the adapter
 * requests banners and interstitials, while the SDK loads rewarded videos by itself, also after a
 * failure. They check what set-up hands to the SDK's agent, then follow each kind through show,
 * close and reload. Banner size and edge come from the settings and take effect on the next banner
 * loaded.
 */
#include <gtest/gtest.h>

#include "NetworksFixture.h"
#include "ads/networks/CV_IronSource.h"
#include "platform/object/GameObject.h"
#include "platform/sdk/ironsource/IronSource.h"
#include "platform/storage/Prefs.h"
#include "project/SharedUtils.h"

using namespace VantrelInteractive::Coinvale;
using platform::sdk::AdKind;
using platform::sdk::AdOutcome;
using platform::sdk::ironsource::IronSource;
using platform::sdk::ironsource::IronSourceBannerPosition;
using platform::sdk::ironsource::IronSourceBannerSize;
using VantrelInteractive::Shared::Platforms;
using VantrelInteractive::Shared::SharedUtils;

namespace {

class CV_IronSourceTest : public ads_testing::NetworksFixture {
protected:
    CV_IronSourceTest() { settings.IronSource_Google = IronSourceIDs("iron-key"); }
};

}  // namespace

TEST_F(CV_IronSourceTest, SetUpPassesConsentAndTheKeyAndLoadsEveryKind) {
    // Stored before the start, because the adapter passes the consent on during set-up.
    platform::Prefs::SetInt("ConsentGiven", 1);
    CV_IronSource& iron = Start<CV_IronSource>(AdNetwork::IronSource);
    EXPECT_TRUE(IronSource::Agent().consent());
    EXPECT_EQ(IronSource::Agent().appKey(), "iron-key");
    // Asserted, so that the name is not read through an empty reference when the object was not
    // created.
    ASSERT_TRUE(iron.eventsObject);
    EXPECT_EQ(iron.eventsObject->name(), "IronSourceEventsPrefab");
    EXPECT_TRUE(iron.isBannerLoaded);
    EXPECT_TRUE(iron.IsInterstitialLoaded());
    EXPECT_TRUE(iron.IsRewardedVideoLoaded()) << "the SDK loads its videos by itself";
    EXPECT_EQ(sandbox().VisibleBanners(), 0) << "a loaded banner is hidden until shown";
}

TEST_F(CV_IronSourceTest, HidingABannerDestroysItAndLoadsAnother) {
    CV_IronSource& iron = Start<CV_IronSource>(AdNetwork::IronSource);
    // Works without any waiting, since set-up has already loaded a hidden banner.
    ASSERT_TRUE(iron.ShowBanner());
    EXPECT_EQ(sandbox().VisibleBanners(), 1);
    iron.HideBanner();
    EXPECT_EQ(sandbox().VisibleBanners(), 0);
    // The flag falls at once, before the replacement has loaded, so a banner that no longer exists
    // is not reported as loaded.
    EXPECT_FALSE(iron.isBannerLoaded);
    StepSeconds(1.0);
    EXPECT_TRUE(iron.isBannerLoaded);
}

TEST_F(CV_IronSourceTest, AVideoPaysOnceAndTheSdkLoadsTheNextAfterAFailureToo) {
    // Outcomes are used in the order they are queued. The fill comes first so that the set-up
    // video can be shown and the failure falls on the reload after it.
    sandbox().Script("IronSource", AdKind::Rewarded, AdOutcome::Fill());
    sandbox().Script("IronSource", AdKind::Rewarded, AdOutcome::Fail("No fill"));
    CV_IronSource& iron = Start<CV_IronSource>(AdNetwork::IronSource);
    ASSERT_TRUE(iron.ShowRewardedVideo(PlacementNames::PauseScreen));
    WatchToTheEnd();
    // An extra reward event after the watching; the list must still hold one payment.
    sandbox().SendReward();
    Step(1);
    EXPECT_EQ(rewards, std::vector<PlacementNames>{PlacementNames::PauseScreen});
    StepSeconds(1.0);
    EXPECT_FALSE(iron.IsRewardedVideoAvailable()) << "the reload failed";
    // The first second let the reload fail. This time covers the back-off and the load after it,
    // which has no script and fills.
    StepSeconds(2.5);
    EXPECT_TRUE(iron.IsRewardedVideoAvailable()) << "asked again after the back-off";
}

TEST_F(CV_IronSourceTest, AClosedInterstitialIsRequestedAgain) {
    CV_IronSource& iron = Start<CV_IronSource>(AdNetwork::IronSource);
    ASSERT_TRUE(iron.ShowInterstitial());
    Step(1);
    // The single line is from set-up. The second one follows only on the close, unlike a network
    // that asks while its ad is still on screen.
    EXPECT_EQ(LinesWith("Requesting IronSource Interstitial.").size(), 1u) << "nothing asked for on opening";
    sandbox().Close();
    Step(1);
    EXPECT_FALSE(iron.isInterstitialLoaded);
    EXPECT_EQ(LinesWith("Requesting IronSource Interstitial.").size(), 2u);
    StepSeconds(1.0);
    // One loaded line for the set-up ad and one for the replacement.
    EXPECT_EQ(LinesWith("Coinvale: IronSource: Interstitial Loaded.").size(), 2u);
    EXPECT_TRUE(iron.IsInterstitialLoaded());
    EXPECT_TRUE(rewards.empty());
}

TEST_F(CV_IronSourceTest, TheBannerTakesTheSizeAndEdgeOfTheSettings) {
    struct Case {
        BannerSizes size;
        BannerPositions position;
        IronSourceBannerSize bannerSize;
        IronSourceBannerPosition bannerPosition;
    };
    // Size and edge both change between the cases, so a value kept from the first would fail in
    // the second.
    const Case cases[] = {
        {BannerSizes::STANDARD, BannerPositions::TOP, IronSourceBannerSize::BANNER,
         IronSourceBannerPosition::TOP},
        {BannerSizes::SMART, BannerPositions::BOTTOM, IronSourceBannerSize::SMART,
         IronSourceBannerPosition::BOTTOM},
    };
    CV_IronSource& iron = Start<CV_IronSource>(AdNetwork::IronSource);
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::EnumName(c.size));
        // The adapter is already running, so the live settings are changed and not the fixture's
        // copy. SetBannerSizeAndPosition then takes them over into the adapter's fields.
        CVSettings::Instance().BannerSize = c.size;
        CVSettings::Instance().BannerPosition = c.position;
        iron.SetBannerSizeAndPosition();
        EXPECT_EQ(iron.bannerSize, c.bannerSize);
        EXPECT_EQ(iron.bannerPosition, c.bannerPosition);
        // The banner loaded earlier keeps its old edge, so it must be replaced before the new
        // position can be seen.
        iron.HideBanner();  // destroys and loads one at the new edge
        StepSeconds(1.0);
        ASSERT_TRUE(iron.ShowBanner());
        // Makes sure that the newest load is the banner just requested before its edge is read; an
        // ad of another kind would say nothing about it.
        ASSERT_EQ(LoadsOf("IronSource").back()->kind(), AdKind::Banner);
        EXPECT_EQ(LoadsOf("IronSource").back()->atTop(), c.position == BannerPositions::TOP);
    }
}

TEST_F(CV_IronSourceTest, WithoutARecordTheSdkStartsWithAnEmptyKeyAndSaysSo) {
    // Switched before the start, because the fixture holds a Google record only and the key is
    // looked up during set-up.
    SharedUtils::Platform() = Platforms::Apple;
    CV_IronSource& iron = Start<CV_IronSource>(AdNetwork::IronSource);
    EXPECT_EQ(IronSource::Agent().appKey(), "");
    EXPECT_EQ(iron.AdIDs.AppKey, "");
    // The start goes ahead without a record, and the only sign asked for is a log line at warning
    // level.
    EXPECT_TRUE(log.Contains("the app key is missing", platform::LogLevel::Warning));
}
