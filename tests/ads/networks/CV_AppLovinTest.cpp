#include <gtest/gtest.h>

#include "NetworksFixture.h"
#include "ads/networks/CV_AppLovin.h"
#include "platform/sdk/applovin/AppLovin.h"
#include "platform/storage/Prefs.h"
#include "project/SharedUtils.h"

using namespace VantrelInteractive::Coinvale;
using platform::sdk::applovin::AppLovin;
using VantrelInteractive::Shared::SharedUtils;

namespace {

class CV_AppLovinTest : public ads_testing::NetworksFixture {
protected:
    CV_AppLovinTest() { settings.AppLovin_Google = AppLovinIDs("applovin-key"); }
};

}  // namespace

TEST_F(CV_AppLovinTest, SettingsReachThePluginAsBooleanTexts) {
    platform::Prefs::SetInt("ConsentGiven", 1);
    SharedUtils::TestAds() = false;
    Start<CV_AppLovin>(AdNetwork::AppLovin);
    EXPECT_EQ(AppLovin::setting("hasUserConsent"), "True");
    EXPECT_EQ(AppLovin::setting("testAds"), "False");
    EXPECT_EQ(AppLovin::setting("sdkKey"), "applovin-key");
    EXPECT_EQ(LinesWith("Requesting AppLovin Banner.").size(), 0u) << "no banner at set-up";
}

TEST_F(CV_AppLovinTest, TheFirstKnownTextAnEventContainsDecidesAndOthersAreIgnored) {
    struct Case {
        const char* ev;
        const char* line;  // the one line it logs, or none
    };
    const Case cases[] = {
        {"LOADEDBANNER", "Applovin: Banner Ad Loaded."},
        {"xLOADBANNERFAILEDx", "Applovin: Banner Ad Load Failed."},
        {"HIDDENINTER", "Applovin: Interstitial Ad Hidden."},
        {"REWARDAPPROVEDINFO|1|coins", nullptr},  // no video was shown: nothing to pay
        {"HIDDENREWARDED", "Applovin: Rewarded Ad Hidden."},
        {"HIDDENREWARDED LOADEDBANNER", "Applovin: Banner Ad Loaded."},
        {"HIDDENINTER HIDDENREWARDED", "Applovin: Interstitial Ad Hidden."},
        {"SOMETHINGELSE", nullptr},
    };
    CV_AppLovin& applovin = Start<CV_AppLovin>(AdNetwork::AppLovin);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ev);
        log.Clear();
        applovin.onAppLovinEventReceived(c.ev);
        const auto lines = LinesWith("Applovin:");
        if (c.line) {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0], std::string("Coinvale: ") + c.line);
        } else {
            EXPECT_TRUE(lines.empty());
        }
    }
    EXPECT_TRUE(rewards.empty());
}

TEST_F(CV_AppLovinTest, AWatchedVideoPaysOnceAndItsHidingLoadsTheNext) {
    CV_AppLovin& applovin = Start<CV_AppLovin>(AdNetwork::AppLovin);
    ASSERT_TRUE(applovin.ShowRewardedVideo(PlacementNames::LevelComplete));
    WatchToTheEnd();
    EXPECT_EQ(rewards, std::vector<PlacementNames>{PlacementNames::LevelComplete});
    EXPECT_EQ(LinesWith("Requesting AppLovin Rewarded Video.").size(), 1u);
    StepSeconds(1.0);
    EXPECT_TRUE(applovin.IsRewardedVideoLoaded());

    applovin.RequestBanner();
    StepSeconds(1.0);
    EXPECT_TRUE(applovin.isBannerLoaded);
    EXPECT_EQ(sandbox().VisibleBanners(), 0) << "hidden as soon as it loaded";
    ASSERT_TRUE(applovin.ShowBanner());
    EXPECT_EQ(sandbox().VisibleBanners(), 1);
}
