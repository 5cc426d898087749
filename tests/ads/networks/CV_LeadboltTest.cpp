/*
 * Drives the Leadbolt adapter against the sandbox ad controller and checks its session set-up, its
 * reward reports and who asks for the next ad. A test starts the adapter, shows an ad, steps
 * frames while the sandbox ends or closes it, then counts log lines and recorded loads. Those
 * counts grow through a test, so later expectations include what earlier shows left behind.
 */
#include <gtest/gtest.h>

#include "NetworksFixture.h"
#include "ads/networks/CV_Leadbolt.h"
#include "platform/object/GameObject.h"
#include "platform/sdk/leadbolt/AppTracker.h"

using namespace VantrelInteractive::Coinvale;
using platform::sdk::leadbolt::AppTracker;
using platform::sdk::leadbolt::AppTrackerOrientation;

namespace {

class CV_LeadboltTest : public ads_testing::NetworksFixture {
protected:
    CV_LeadboltTest() { settings.Leadbolt_Google = LeadboltIDs("leadbolt-key"); }

    // Leadbolt loads are told apart by the module name in adUnit. Each comparison adds 0 or 1, so
    // loads of inapp, reward and reward give 2 for "reward".
    std::size_t Cached(const std::string& module) const {
        std::size_t count = 0;
        for (const auto* ad : LoadsOf("Leadbolt")) count += ad->adUnit() == module;
        return count;
    }
};

}  // namespace

TEST_F(CV_LeadboltTest, SetUpStartsASessionWithThePluginObjectAndCachesBothModules) {
    CV_Leadbolt& leadbolt = Start<CV_Leadbolt>(AdNetwork::Leadbolt);
    ASSERT_TRUE(leadbolt.plugin);
    EXPECT_EQ(leadbolt.plugin->name(), "AppTrackerAndroid");
    EXPECT_EQ(AppTracker::apiKey(), "leadbolt-key");
    EXPECT_EQ(AppTracker::orientation(), AppTrackerOrientation::AutoRotate);
    EXPECT_EQ(Cached("inapp"), 1u);
    EXPECT_EQ(Cached("reward"), 1u);
    EXPECT_EQ(LinesWith("LEADBOLT module Loaded ").size(), 2u);
}

TEST_F(CV_LeadboltTest, ARewardedCloseReportsOnceAndCachesOnceAndAnUnrewardedCloseOnlyLogs) {
    CV_Leadbolt& leadbolt = Start<CV_Leadbolt>(AdNetwork::Leadbolt);
    ASSERT_TRUE(leadbolt.ShowRewardedVideo(PlacementNames::PauseScreen));
    WatchToTheEnd();
    EXPECT_EQ(rewards, std::vector<PlacementNames>{PlacementNames::PauseScreen});
    // One request comes from set-up and one follows the rewarded close.
    EXPECT_EQ(LinesWith("Requesting Leadbolt Rewarded Video.").size(), 2u);
    EXPECT_EQ(Cached("reward"), 2u) << "the adapter's request is the only new caching";

    StepSeconds(1.0);
    ASSERT_TRUE(leadbolt.ShowRewardedVideo(PlacementNames::MainMenu));
    Step(1);
    sandbox().Close();  // before the video's end
    Step(1);
    EXPECT_EQ(rewards.size(), 1u);
    // Both closes write this line, so the log alone does not prove that a reward was paid.
    EXPECT_EQ(LinesWith("Coinvale: LEADBOLT reward").size(), 2u);
    EXPECT_EQ(LinesWith("Requesting Leadbolt Rewarded Video.").size(), 2u) << "the SDK caches by itself";
    // Set-up, the adapter's request after the first close and the SDK's own caching after the
    // second make 3.
    EXPECT_EQ(Cached("reward"), 3u);
}

TEST_F(CV_LeadboltTest, AClosedInterstitialIsCachedAgainByTheSdk) {
    CV_Leadbolt& leadbolt = Start<CV_Leadbolt>(AdNetwork::Leadbolt);
    ASSERT_TRUE(leadbolt.ShowInterstitial());
    WatchToTheEnd();
    // The log still holds only the set-up request while the loads reach 2, which shows that the
    // second load did not come from the adapter.
    EXPECT_EQ(LinesWith("Requesting Leadbolt Interstitial.").size(), 1u);
    EXPECT_EQ(Cached("inapp"), 2u);
    StepSeconds(1.0);
    EXPECT_TRUE(leadbolt.IsInterstitialLoaded());
}
