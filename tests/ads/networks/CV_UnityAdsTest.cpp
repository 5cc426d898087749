/*
 * Checks how the Unity Ads adapter passes consent and test mode to the SDK, which endings of a
 * video pay, and how loading recovers from a failure. Preferences, flags and scripted failures are
 * put in place before the adapter starts, because set-up already hands them over and begins
 * loading. After that the sandbox plays the SDK's part, and the tests read the log, the rewards
 * and the recorded loads.
 */
#include <gtest/gtest.h>

#include "NetworksFixture.h"
#include "ads/FullScreenAdPause.h"
#include "ads/networks/CV_UnityAds.h"
#include "platform/sdk/unityads/Advertisement.h"
#include "platform/storage/Prefs.h"
#include "project/SharedUtils.h"

using namespace VantrelInteractive::Coinvale;
using platform::sdk::AdKind;
using platform::sdk::unityads::Advertisement;
using VantrelInteractive::Shared::SharedUtils;

namespace {

class CV_UnityAdsTest : public ads_testing::NetworksFixture {
protected:
    CV_UnityAdsTest() { settings.UnityAds_Google = UnityAdsIDs("unity-game"); }
};

}  // namespace

TEST_F(CV_UnityAdsTest, ConsentGoesInTheGdprMetadataAndTestAdsStartTheSdkInTestMode) {
    platform::Prefs::SetInt("ConsentGiven", 1);
    SharedUtils::TestAds() = true;
    Start<CV_UnityAds>(AdNetwork::UnityAds);
    EXPECT_EQ(Advertisement::GetMetaData("gdpr", "consent"), "True");
    EXPECT_TRUE(Advertisement::testMode());
    EXPECT_EQ(Advertisement::gameId(), "unity-game");
}

TEST_F(CV_UnityAdsTest, OnlyAVideoWatchedToItsEndPays) {
    struct Case {
        const char* name;
        bool finish;
        bool failShow;
        const char* line;
        std::size_t rewards;
    };
    const Case cases[] = {
        {"finished", true, false, "Unity Ads: Rewarded Video was completed.", 1},
        {"skipped", false, false, "Unity Ads: Rewarded Video was skipped.", 0},
        {"failed", false, true, "Unity Ads: Rewarded Video failed to show.", 0},
    };
    // One adapter runs through the three cases. The rewards are cleared each time but the log is
    // not, which works because each case expects a different line.
    CV_UnityAds& unity = Start<CV_UnityAds>(AdNetwork::UnityAds);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rewards.clear();
        // The failure is armed for the next show only. ShowRewardedVideo still returns true in
        // this case, so true does not mean that the video played.
        if (c.failShow) sandbox().FailNextShow("UnityAds", AdKind::Rewarded, "internal error");
        ASSERT_TRUE(unity.IsRewardedVideoLoaded());
        ASSERT_TRUE(unity.ShowRewardedVideo(PlacementNames::LevelComplete));
        Step(1);
        // The finish has to reach the adapter before the close. The skipped case differs from the
        // paid one only in leaving this call out.
        if (c.finish) sandbox().FinishVideo();
        Step(1);
        sandbox().Close();
        Step(1);
        EXPECT_EQ(LinesWith(c.line).size(), 1u);
        EXPECT_EQ(rewards.size(), c.rewards);
        EXPECT_FALSE(FullScreenAdPause::Active()) << "the game runs again";
        StepSeconds(1.0);  // the SDK loads the next video by itself
    }
}

TEST_F(CV_UnityAdsTest, TheSdkLoadsByItselfAndAFailedLoadIsAskedForAgain) {
    // The scripted failure meets the first interstitial load, so the retry further down can fill.
    sandbox().Script("UnityAds", AdKind::Interstitial, platform::sdk::AdOutcome::Fail("No fill"));
    CV_UnityAds& unity = Start<CV_UnityAds>(AdNetwork::UnityAds);
    EXPECT_FALSE(unity.IsInterstitialAvailable());
    EXPECT_TRUE(unity.IsRewardedVideoAvailable());
    // The 2 loads are the failed interstitial and the filled rewarded video. The two availability
    // calls above added none.
    EXPECT_EQ(LoadsOf("UnityAds").size(), 2u) << "readiness tests request nothing";
    StepSeconds(2.5);
    EXPECT_TRUE(unity.IsInterstitialAvailable()) << "loaded again after the back-off";

    ASSERT_TRUE(unity.ShowInterstitial());
    EXPECT_EQ(LinesWith("Displaying UnityAds Interstitial.").size(), 1u);
    WatchToTheEnd();
    StepSeconds(1.0);
    EXPECT_TRUE(unity.IsInterstitialLoaded()) << "reloaded after the show";
    EXPECT_TRUE(rewards.empty());
}
