/*
 * These tests cover the AppLovin adapter from two sides: the settings it hands to the plugin, and
 * the event texts it gets back through onAppLovinEventReceived. Some events are passed in by hand
 * to pin down how a text is matched, while others come from the sandbox as ads are watched and
 * closed. Rewards, log lines and sandbox banners show the outcome. Settings must be filled in
 * before Start, since the adapter passes them on during set-up.
 */
#include <gtest/gtest.h>

#include "NetworksFixture.h"
#include "ads/networks/CV_AppLovin.h"
#include "platform/sdk/applovin/AppLovin.h"
#include "platform/storage/Prefs.h"
#include "project/SharedUtils.h"

using namespace VantrelInteractive::Coinvale;
using platform::sdk::applovin::AppLovin;
using VantrelInteractive::Shared::Platforms;
using VantrelInteractive::Shared::SharedUtils;

namespace {

class CV_AppLovinTest : public ads_testing::NetworksFixture {
protected:
    CV_AppLovinTest() { settings.AppLovin_Google = AppLovinIDs("applovin-key"); }
};

}  // namespace

TEST_F(CV_AppLovinTest, SettingsReachThePluginAsBooleanTextsAndAnAbsentRecordAsAnEmptyKey) {
    struct Case {
        int consent;
        bool testAds;
        Platforms platform;  // the settings hold a Google record only
        const char* hasUserConsent;
        const char* testAdsText;
        const char* sdkKey;
    };
    // Consent and test mode are opposite in each case, so a mix-up of the two texts would fail:
    // consent 1 without test ads gives "True" and "False", consent 0 with test ads gives "False"
    // and "True".
    const Case cases[] = {
        {1, false, Platforms::Google, "True", "False", "applovin-key"},
        {0, true, Platforms::Apple, "False", "True", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sdkKey);
        platform::Prefs::SetInt("ConsentGiven", c.consent);
        SharedUtils::TestAds() = c.testAds;
        SharedUtils::Platform() = c.platform;
        CV_AppLovin& applovin = Start<CV_AppLovin>(AdNetwork::AppLovin);
        EXPECT_EQ(AppLovin::setting("hasUserConsent"), c.hasUserConsent);
        EXPECT_EQ(AppLovin::setting("testAds"), c.testAdsText);
        EXPECT_EQ(AppLovin::setting("sdkKey"), c.sdkKey);
        EXPECT_TRUE(applovin.IsInterstitialLoaded());
        EXPECT_TRUE(applovin.IsRewardedVideoLoaded());
        // The adapter goes before the next round, so that round's values come from a new set-up.
        platform::Object::Destroy(applovin.gameObject());
        Step(1);
    }
    // The log still holds both rounds here, so this covers the two set-ups together.
    EXPECT_TRUE(LinesWith("Requesting AppLovin Banner.").empty()) << "no banner at set-up";
}

TEST_F(CV_AppLovinTest, TheFirstKnownTextAnEventContainsDecidesAndOthersAreIgnored) {
    struct Case {
        const char* ev;
        const char* line;     // the one "Applovin:" line it logs, or none
        const char* request;  // the one request it makes, or none
    };
    // The place of a word inside the text does not matter; the order in which the adapter tests
    // for words does. "HIDDENREWARDED LOADEDBANNER" counts as a loaded banner, since the banner
    // words are tested before the hidden ones, and HIDDENINTER is tested before HIDDENREWARDED.
    const Case cases[] = {
        {"LOADEDBANNER", "Applovin: Banner Ad Loaded.", nullptr},
        {"xLOADBANNERFAILEDx", "Applovin: Banner Ad Load Failed.", nullptr},
        {"HIDDENINTER", "Applovin: Interstitial Ad Hidden.", "Requesting AppLovin Interstitial."},
        {"HIDDENREWARDED", "Applovin: Rewarded Ad Hidden.", "Requesting AppLovin Rewarded Video."},
        {"HIDDENREWARDED LOADEDBANNER", "Applovin: Banner Ad Loaded.", nullptr},
        {"HIDDENINTER LOADBANNERFAILED", "Applovin: Banner Ad Load Failed.", nullptr},
        {"HIDDENREWARDED HIDDENINTER", "Applovin: Interstitial Ad Hidden.",
         "Requesting AppLovin Interstitial."},
        {"REWARDAPPROVEDINFO|1|coins", nullptr, nullptr},  // no video was shown: nothing to pay
        {"SOMETHINGELSE", nullptr, nullptr},
    };
    CV_AppLovin& applovin = Start<CV_AppLovin>(AdNetwork::AppLovin);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ev);
        // Clearing the log ties the lines compared below to this one event.
        log.Clear();
        applovin.onAppLovinEventReceived(c.ev);
        // A null line becomes an empty list. Whole lists are compared, so a second line or an
        // unexpected one fails as well.
        const auto expected = [](const char* line) {
            return line ? std::vector<std::string>{std::string("Coinvale: ") + line}
                        : std::vector<std::string>{};
        };
        EXPECT_EQ(LinesWith("Applovin:"), expected(c.line));
        EXPECT_EQ(LinesWith("Requesting AppLovin"), expected(c.request));
    }
    // The last banner text sent was a failure, yet the flag set by the loaded text is still true:
    // a failed load does not clear it.
    EXPECT_TRUE(applovin.isBannerLoaded);
    EXPECT_TRUE(rewards.empty());

    // Gives the videos requested by the events above time to load, so that one can be shown.
    StepSeconds(1.0);
    ASSERT_TRUE(applovin.ShowRewardedVideo(PlacementNames::LevelFailed));
    log.Clear();
    // The approval wins over the hiding in the same text, so the event pays and does not log a
    // hidden ad. The placement is not in the text; it is the one given to ShowRewardedVideo.
    applovin.onAppLovinEventReceived("HIDDENREWARDED REWARDAPPROVEDINFO");
    EXPECT_EQ(LinesWith("Applovin:"), std::vector<std::string>{"Coinvale: Applovin: Rewarded Ad Shown."});
    EXPECT_EQ(rewards, std::vector<PlacementNames>{PlacementNames::LevelFailed});
}

TEST_F(CV_AppLovinTest, AWatchedVideoPaysOnceAndItsHidingLoadsTheNext) {
    CV_AppLovin& applovin = Start<CV_AppLovin>(AdNetwork::AppLovin);
    ASSERT_TRUE(applovin.ShowRewardedVideo(PlacementNames::LevelComplete));
    WatchToTheEnd();
    // One more reward event is sent on top of the watching, and the list must still hold a single
    // entry.
    sandbox().SendReward();
    Step(1);
    EXPECT_EQ(rewards, std::vector<PlacementNames>{PlacementNames::LevelComplete});
    EXPECT_EQ(LinesWith("Applovin: Rewarded Ad Shown.").size(), 1u);
    // Set-up writes no such line for AppLovin, so the single one found here comes from the closed
    // video.
    EXPECT_EQ(LinesWith("Requesting AppLovin Rewarded Video.").size(), 1u) << "on the hiding";
    StepSeconds(1.0);
    EXPECT_TRUE(applovin.IsRewardedVideoLoaded());

    ASSERT_TRUE(applovin.ShowInterstitial());
    WatchToTheEnd();
    EXPECT_EQ(rewards.size(), 1u) << "an interstitial pays nothing";
    EXPECT_EQ(LinesWith("Applovin: Interstitial Ad Hidden.").size(), 1u);
    StepSeconds(1.0);
    EXPECT_TRUE(applovin.IsInterstitialLoaded()) << "the SDK, started again, preloads the next";
}

TEST_F(CV_AppLovinTest, ABannerPlacementAsksForABannerThatIsHiddenOnLoadingAndShownNextTime) {
    // With a single entry in the sequence, both calls for this placement reach the same network.
    settings.BannerAdSequences = {BannerAdSequence(IterationTypes::Sequential, PlacementNames::MainMenu,
                                                   {BannerAdvertType::APPLOVINBANNER})};
    CV_AppLovin& applovin = Start<CV_AppLovin>(AdNetwork::AppLovin);
    // No banner exists yet, so the first call shows nothing and only requests one. The second
    // call, after the load, displays it.
    Coinvale::Instance()->ShowBannerAd(PlacementNames::MainMenu);
    EXPECT_EQ(LinesWith("Requesting AppLovin Banner.").size(), 1u);
    StepSeconds(1.0);
    EXPECT_TRUE(applovin.isBannerLoaded);
    EXPECT_EQ(sandbox().VisibleBanners(), 0) << "hidden as soon as it loaded";
    Coinvale::Instance()->ShowBannerAd(PlacementNames::MainMenu);
    EXPECT_EQ(LinesWith("Displaying AppLovin Banner.").size(), 1u);
    EXPECT_EQ(sandbox().VisibleBanners(), 1);
    Coinvale::Instance()->HideBanner(PlacementNames::MainMenu);
    EXPECT_EQ(sandbox().VisibleBanners(), 0);
}
