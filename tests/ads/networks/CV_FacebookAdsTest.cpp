/*
 * Drives the Facebook adapter through a scripted ad sandbox and checks its flags, log lines,
 * rewards and native view. A test edits the shared settings or scripts an outcome first, because
 * starting the adapter writes the settings and begins its loads. It then shows, closes or hides
 * ads, steps the game so the sandbox's events arrive, and compares the public flags with the loads
 * the sandbox recorded. The expiry and native tests also go through the mediation object, so the
 * configured sequences decide which network is asked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NetworksFixture.h"
#include "ads/FullScreenAdPause.h"
#include "ads/networks/CV_FacebookAds.h"
#include "ads/networks/CV_FacebookNative.h"
#include "platform/native/Screen.h"
#include "platform/native/UrlOpener.h"
#include "platform/object/GameObject.h"
#include "platform/sdk/SandboxAd.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FileSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiImage.h"
#include "project/SharedUtils.h"

using namespace VantrelInteractive::Coinvale;
using platform::sdk::AdKind;
using platform::sdk::AdOutcome;
using platform::sdk::SandboxAd;
using VantrelInteractive::Shared::SharedUtils;

namespace {

// Gives each test a Google record with four distinct placement ids, so a load made with the wrong
// kind's id shows up by name.
class CV_FacebookAdsTest : public ads_testing::NetworksFixture {
protected:
    CV_FacebookAdsTest() {
        CopyShippedResources("VantrelInteractive/Coinvale/FacebookAds");
        settings.FacebookAds_Google = FacebookIDs("fb-banner", "fb-interstitial", "fb-rewarded", "fb-native");
        // The mediation's ShowNativeAd walks this sequence. With Facebook as its single entry, a
        // LoadingScreen request can be answered by no other network.
        settings.NativeAdSequences = {NativeAdSequence(
            IterationTypes::Sequential, PlacementNames::LoadingScreen, {NativeAdvertType::FACEBOOKNATIVEAD})};
    }

    // Writes the settings as they stand at this moment, so changes to them belong before this
    // call.
    CV_FacebookAds& StartFacebook() { return Start<CV_FacebookAds>(AdNetwork::FacebookAds); }
    std::vector<const SandboxAd*> Loads() const { return LoadsOf("FacebookAds"); }
    // Loads are listed oldest first, so the last match is the newest request of that kind. The
    // result is null when there was none.
    const SandboxAd* LastLoad(AdKind kind) const {
        const SandboxAd* last = nullptr;
        for (const SandboxAd* ad : Loads())
            if (ad->kind() == kind) last = ad;
        return last;
    }
    static std::vector<CV_FacebookNative*> Views(const CV_FacebookAds& facebook) {
        return facebook.gameObject()->GetComponentsInChildren<CV_FacebookNative>(true);
    }
};

}  // namespace

// Runs the same set-up twice, once with the record's ids and once with test ads on, where all four
// kinds must use the one test placement.
TEST_F(CV_FacebookAdsTest, SetUpLoadsTheFourKindsInOrderFromTheRecordOrTheTestPlacement) {
    struct Case {
        bool testAds;
        std::vector<std::string> units;
    };
    const std::string test = "YOUR_PLACEMENT_ID";
    const Case cases[] = {{false, {"fb-banner", "fb-interstitial", "fb-rewarded", "fb-native"}},
                          {true, {test, test, test, test}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.testAds);
        SharedUtils::TestAds() = c.testAds;
        // The second pass still sees the loads of the first, so only entries from this index on
        // belong to the adapter started next.
        const std::size_t from = Loads().size();
        CV_FacebookAds& facebook = StartFacebook();
        const auto loads = Loads();
        ASSERT_EQ(loads.size() - from, 4u);
        const AdKind kinds[] = {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded, AdKind::Native};
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(loads[from + i]->kind(), kinds[i]);
            EXPECT_EQ(loads[from + i]->adUnit(), c.units[i]);
        }
        // No step comes between the start and this check, so all four loads must have finished by
        // the time the start returns.
        EXPECT_TRUE(facebook.isBannerLoaded && facebook.isInterstitialLoaded &&
                    facebook.isRewardedVideoLoaded && facebook.isNativeAdLoaded);
        EXPECT_EQ(facebook.bannerSize, platform::sdk::facebook::AdSize::BANNER_HEIGHT_50);
        // The adapter is removed and a frame run before the next pass, so two adapters are not
        // alive together.
        platform::Object::Destroy(facebook.gameObject());
        Step(1);
    }
}

// With the Google record gone there is no native placement, so neither set-up nor a later show may
// build a view.
TEST_F(CV_FacebookAdsTest, WithoutARecordNoNativeViewIsMadeAndEachShowAsksAgain) {
    settings.FacebookAds_Google.reset();
    CV_FacebookAds& facebook = StartFacebook();
    EXPECT_FALSE(facebook.ShowNativeAd());
    EXPECT_TRUE(Views(facebook).empty()) << "no view without a native placement";
    // Two lines are expected: one from the request at set-up and one from the request that the
    // failed show makes.
    EXPECT_EQ(LinesWith("Facebook NativeAd Id is NULL").size(), 2u);
}

// Here the close of the video is what pays, not the sandbox's reward event. The first video is
// closed early and still pays, and the second is watched through and pays once.
TEST_F(CV_FacebookAdsTest, ARewardedVideoPaysOnItsCloseEvenWhenClosedEarlyOncePerVideo) {
    CV_FacebookAds& facebook = StartFacebook();
    ASSERT_TRUE(facebook.ShowRewardedVideo(PlacementNames::LevelFailed));
    Step(1);
    EXPECT_TRUE(FullScreenAdPause::Active());
    sandbox().Close();  // skipped during the countdown
    Step(1);
    EXPECT_EQ(rewards, std::vector<PlacementNames>{PlacementNames::LevelFailed});
    EXPECT_FALSE(FullScreenAdPause::Active());
    EXPECT_EQ(LinesWith("Coinvale: Facebook Rewarded Video Completed.").size(), 1u);
    // The newest rewarded load is already a different ad from the one just closed. It is still
    // loading, which is why the flag below is false.
    EXPECT_EQ(LastLoad(AdKind::Rewarded)->state(), SandboxAd::State::Loading) << "the next one is on its way";
    EXPECT_FALSE(facebook.isRewardedVideoLoaded);

    // Gives the replacement time to load, since the next show is asserted to succeed.
    StepSeconds(1.0);
    ASSERT_TRUE(facebook.ShowRewardedVideo(PlacementNames::LevelComplete));
    WatchToTheEnd();
    // The second video has already been closed and paid. A reward event arriving now must leave
    // the list at two entries.
    sandbox().SendReward();
    Step(1);
    EXPECT_EQ(rewards,
              (std::vector<PlacementNames>{PlacementNames::LevelFailed, PlacementNames::LevelComplete}))
        << "the sandbox's reward events pay nothing more";
}

// Follows one interstitial from show to close while its successor is being requested, and checks
// that the game's pause ends with the ad.
TEST_F(CV_FacebookAdsTest, AClosedInterstitialIsDisposedAndTheNextOneRequested) {
    CV_FacebookAds& facebook = StartFacebook();
    // Taken before the show, because once the next request is made LastLoad returns the new ad and
    // the shown one could not be found this way.
    const SandboxAd* shown = LastLoad(AdKind::Interstitial);
    ASSERT_TRUE(facebook.ShowInterstitial());
    EXPECT_FALSE(facebook.isInterstitialLoaded);
    EXPECT_FALSE(facebook.ShowInterstitial()) << "the one on screen is spent";
    Step(1);
    EXPECT_TRUE(FullScreenAdPause::Active());
    sandbox().Close();
    Step(1);
    EXPECT_FALSE(FullScreenAdPause::Active()) << "the close of a replaced ad still frees the game";
    EXPECT_EQ(LinesWith("Coinvale: Facebook Interstitial ad did close.").size(), 1u);
    EXPECT_EQ(shown->state(), SandboxAd::State::Finished);
    StepSeconds(1.0);
    EXPECT_TRUE(facebook.IsInterstitialLoaded());
    // Closing an interstitial must not pay, unlike closing a rewarded video.
    EXPECT_EQ(rewards.size(), 0u);
}

TEST_F(CV_FacebookAdsTest, ABannerShowsAtTheSettingsEdgeLogsItsImpressionAndClickAndHidingReloadsIt) {
    // Set before the start, which is when the settings are written out for the mediation to read.
    settings.BannerPosition = BannerPositions::BOTTOM;
    CV_FacebookAds& facebook = StartFacebook();
    ASSERT_TRUE(facebook.ShowBanner());
    // A second show of a visible banner still succeeds, but it must add neither a second strip nor
    // a second impression line.
    ASSERT_TRUE(facebook.ShowBanner());
    Step(1);
    EXPECT_EQ(sandbox().VisibleBanners(), 1);
    // Kept so that the request made by hiding can be told apart from this banner by its address.
    const SandboxAd* banner = LastLoad(AdKind::Banner);
    EXPECT_FALSE(banner->atTop());
    EXPECT_EQ(LinesWith("Coinvale: Facebook Banner impression logged.").size(), 1u);
    platform::GameObject* strip = platform::GameObject::Find("Strip");
    ASSERT_NE(strip, nullptr);
    // Invokes the button's own click event, so the click travels from the sandbox's strip to the
    // adapter's log line.
    strip->GetComponent<platform::Button>()->onClick.Invoke();  // a tap on the strip
    Step(1);
    EXPECT_EQ(LinesWith("Coinvale: Facebook Banner clicked.").size(), 1u);

    facebook.HideBanner();
    Step(1);
    EXPECT_EQ(sandbox().VisibleBanners(), 0);
    EXPECT_EQ(LinesWith("Coinvale: Facebook Banner Destroyed.").size(), 1u);
    EXPECT_NE(LastLoad(AdKind::Banner), banner) << "a new banner is requested at once";
    EXPECT_FALSE(facebook.ShowBanner()) << "not loaded yet";
}

TEST_F(CV_FacebookAdsTest, AFailedLoadClearsTheFlagAndIsTriedAgainAfterAWait) {
    // Scripted before the start because set-up makes the loads. Each script covers one load, so
    // the retry after the wait succeeds without further scripting.
    sandbox().Script("FacebookAds", AdKind::Interstitial, AdOutcome::Fail("No fill"));
    sandbox().Script("FacebookAds", AdKind::Native, AdOutcome::Fail("No fill"));
    CV_FacebookAds& facebook = StartFacebook();
    EXPECT_FALSE(facebook.isInterstitialLoaded);
    EXPECT_FALSE(facebook.isNativeAdLoaded);
    EXPECT_EQ(LinesWith("Coinvale: Facebook Interstitial ad failed to load :No fill").size(), 1u);
    EXPECT_EQ(LinesWith("Coinvale: Facebook Native Ad failed to load: No fill").size(), 1u);
    // Long enough for both the wait before the retry and the load itself.
    StepSeconds(2.5);
    EXPECT_TRUE(facebook.isInterstitialLoaded);
    EXPECT_TRUE(facebook.isNativeAdLoaded);
    EXPECT_EQ(Views(facebook).size(), 1u) << "the retry's view replaced the first";
}

// An ad can expire without any event reaching the adapter, so the plain flag stays true while the
// method, which also looks at the ad, answers false.
TEST_F(CV_FacebookAdsTest, AnExpiredInterstitialIsNotReadyAndTheWalkRequestsAnother) {
    // Every load now takes 0.2 s and lasts 5 s. The 6 s step below therefore passes the expiry, at
    // about 5.2 s at the latest if the clock starts when loading ends.
    platform::FileSystem::WriteText(platform::DataFolder::Path() / "AdSandbox.json",
                                    R"({"Ads": [{"LatencySeconds": 0.2, "ExpirySeconds": 5}]})");
    settings.InterstitialAdSequences = {
        InterstitialAdSequence(IterationTypes::Sequential, PlacementNames::PauseScreen,
                               {InterstitialAdvertType::FACEBOOKINTERSTITIAL})};
    CV_FacebookAds& facebook = StartFacebook();
    const SandboxAd* first = LastLoad(AdKind::Interstitial);
    StepSeconds(6.0);
    EXPECT_TRUE(facebook.isInterstitialLoaded) << "the flag alone does not know";
    EXPECT_FALSE(facebook.IsInterstitialLoaded());
    // This first walk finds the expired ad and shows nothing, but it requests a replacement. Half
    // a second covers its 0.2 s load, so the second walk has an ad to show.
    Coinvale::Instance()->ShowInterstitialAd(PlacementNames::PauseScreen);
    Step(1);
    EXPECT_EQ(sandbox().Showing(), nullptr);
    EXPECT_NE(LastLoad(AdKind::Interstitial), first);
    StepSeconds(0.5);
    Coinvale::Instance()->ShowInterstitialAd(PlacementNames::PauseScreen);
    Step(1);
    ASSERT_NE(sandbox().Showing(), nullptr);
    EXPECT_EQ(sandbox().Showing()->network(), "FacebookAds");
}

// Each orientation gets its own adapter, because the view is chosen when the adapter starts. A
// pass checks the filled texts and pictures, the clicks, and the replacement of the view on
// hiding.
TEST_F(CV_FacebookAdsTest, TheNativeAdShowsInTheViewOfTheGamesOrientationAndHidingMakesAFreshOne) {
    const std::pair<platform::ScreenOrientation, float> cases[] = {
        {platform::ScreenOrientation::LandscapeLeft, 1280.0f},
        {platform::ScreenOrientation::Portrait, 720.0f}};
    for (const auto& [orientation, referenceWidth] : cases) {
        SCOPED_TRACE(referenceWidth);
        platform::Screen::SetOrientation(orientation);
        CV_FacebookAds& facebook = StartFacebook();
        ASSERT_EQ(Views(facebook).size(), 1u);
        CV_FacebookNative& view = *facebook.NativeAd;
        // Hiding destroys the view, so the plain reference above must not be used after that. This
        // Ref turns false instead, which lets the test observe the destruction.
        const platform::Ref<CV_FacebookNative> shown(&view);
        EXPECT_EQ(view.GetComponent<platform::Canvas>()->referenceResolution.x, referenceWidth);
        ASSERT_TRUE(view.NativeAdPanel);
        EXPECT_FALSE(view.NativeAdPanel->activeSelf()) << "hidden until an ad is presented";

        Coinvale::Instance()->ShowNativeAd(PlacementNames::LoadingScreen);
        EXPECT_EQ(LinesWith("(NATIVE AD) Showing FACEBOOKNATIVEAD at LoadingScreen").size(), 1u);
        EXPECT_TRUE(view.NativeAdPanel->activeSelf());
        const auto& ad = *facebook.nativeAd;
        EXPECT_FALSE(ad.AdvertiserName().empty());
        EXPECT_EQ(view.advertiserName->text, ad.AdvertiserName());
        EXPECT_EQ(view.body->text, ad.Body());
        EXPECT_EQ(view.socialContext->text, ad.SocialContext());
        EXPECT_EQ(view.sponsored->text, "Sponsored");
        EXPECT_EQ(view.callToActionButton->gameObject()->GetComponentInChildren<platform::Text>()->text,
                  ad.CallToAction());
        EXPECT_EQ(view.mediaView->GetComponent<platform::UiImage>()->picture(), ad.CoverImage());
        EXPECT_EQ(view.iconImage->GetComponent<platform::UiImage>()->picture(), ad.IconImage());
        EXPECT_EQ(view.adChoices->label->text, ad.AdChoicesText());

        int clicks = 0;
        // Replaces the ad's click handler with a counter local to this pass.
        facebook.nativeAd->NativeAdDidClick = [&clicks] { ++clicks; };
        Coinvale::Instance()->ShowNativeAd(PlacementNames::LoadingScreen);  // shown again: one registration
        // The ad has been shown twice by now. If each show registered the button again, this one
        // tap would count two clicks.
        view.callToActionButton->onClick.Invoke();
        // The ad-choices tap opens its link but is not a click on the ad, so the counter stays at
        // 1 after both taps.
        view.adChoices->gameObject()->GetComponent<platform::Button>()->onClick.Invoke();
        Step(1);
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(platform::UrlOpener::Recorded().back(), ad.AdChoicesLinkURL());

        Coinvale::Instance()->HideNativeAd(PlacementNames::LoadingScreen);
        EXPECT_EQ(LinesWith("Coinvale: Facebook NativeAd Destroyed.").size(), 1u);
        Step(1);
        EXPECT_FALSE(shown) << "hiding destroys the view";
        ASSERT_EQ(Views(facebook).size(), 1u) << "a fresh hidden one waits for the next ad";
        // Reached through the adapter again, because the earlier reference belongs to the
        // destroyed view.
        EXPECT_FALSE(facebook.NativeAd->NativeAdPanel->activeSelf());
        EXPECT_FALSE(facebook.isNativeAdLoaded);
        StepSeconds(1.0);
        EXPECT_TRUE(facebook.IsNativeAdAvailable());

        platform::Object::Destroy(facebook.gameObject());
        Step(1);
        // The log-line counts of 1 above would be 2 in the second pass if the first pass's lines
        // were kept.
        log.Clear();
    }
}
