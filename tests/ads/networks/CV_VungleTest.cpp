/*
 * Checks the Vungle adapter's consent message, its placement loading and its handling of rewards,
 * test ids and empty ids. Starting the adapter brings the SDK up and loads the interstitial
 * placement and then the rewarded one; finishing an ad loads the same placement again. The
 * recorded loads stay in the sandbox after an adapter is destroyed, so a test that starts two
 * adapters compares with an earlier count.
 */
#include <gtest/gtest.h>

#include "NetworksFixture.h"
#include "ads/networks/CV_Vungle.h"
#include "platform/sdk/vungle/Vungle.h"
#include "platform/storage/Prefs.h"
#include "project/SharedUtils.h"

using namespace VantrelInteractive::Coinvale;
using platform::sdk::AdKind;
using platform::sdk::vungle::Consent;
using platform::sdk::vungle::Vungle;
using VantrelInteractive::Shared::SharedUtils;

namespace {

class CV_VungleTest : public ads_testing::NetworksFixture {
protected:
    CV_VungleTest() {
        settings.Vungle_Google = VungleIDs("vungle-app", "vungle-interstitial", "vungle-rewarded");
    }
};

}  // namespace

TEST_F(CV_VungleTest, ConsentIsSentAsAcceptedOrDeniedWithMessageVersionOne) {
    // Only a stored 1 counts as consent. The 2 shows that being nonzero is not enough.
    const std::pair<int, Consent> cases[] = {
        {1, Consent::Accepted}, {0, Consent::Denied}, {2, Consent::Denied}};
    for (const auto& [stored, consent] : cases) {
        SCOPED_TRACE(stored);
        platform::Prefs::SetInt("ConsentGiven", stored);
        CV_Vungle& vungle = Start<CV_Vungle>(AdNetwork::Vungle);
        EXPECT_EQ(vungle.consentState, consent);
        EXPECT_EQ(Vungle::getConsentStatus(), consent);
        EXPECT_EQ(Vungle::getConsentMessageVersion(), "1.0");
        // The adapter's object is destroyed and a frame stepped before the next pass, so each
        // stored value meets a newly started adapter.
        platform::Object::Destroy(vungle.gameObject());
        Step(1);
    }
}

TEST_F(CV_VungleTest, PlacementsLoadOnceTheSdkHasStartedAndEachFinishPreparesTheNext) {
    CV_Vungle& vungle = Start<CV_Vungle>(AdNetwork::Vungle);
    EXPECT_EQ(Vungle::appId(), "vungle-app");
    const auto initialised = LinesWith("Vungle SDK Initialized !");
    ASSERT_EQ(initialised.size(), 1u);
    auto loads = LoadsOf("Vungle");
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[0]->adUnit(), "vungle-interstitial");
    EXPECT_EQ(loads[0]->kind(), AdKind::Interstitial);
    EXPECT_EQ(loads[1]->adUnit(), "vungle-rewarded");
    EXPECT_EQ(loads[1]->kind(), AdKind::Rewarded);

    ASSERT_TRUE(vungle.ShowRewardedVideo(PlacementNames::LevelFailed));
    WatchToTheEnd();
    // The video has already paid and closed here. A repeated event must add no reward, no
    // completion line and no load, so the loads stay at 3: two from set-up and one after the
    // finish.
    sandbox().SendReward();  // a stray second event for the same video
    Step(1);
    EXPECT_EQ(rewards, std::vector<PlacementNames>{PlacementNames::LevelFailed});
    EXPECT_EQ(LinesWith("Vungle: Rewarded Video was completed.").size(), 1u);
    ASSERT_EQ(LoadsOf("Vungle").size(), 3u);
    EXPECT_EQ(LoadsOf("Vungle").back()->adUnit(), "vungle-rewarded");

    StepSeconds(1.0);
    ASSERT_TRUE(vungle.ShowInterstitial());
    WatchToTheEnd();
    EXPECT_EQ(rewards.size(), 1u) << "an interstitial pays nothing";
    // The newest load is last, so this shows that the interstitial's own placement was loaded
    // again and not the rewarded one.
    EXPECT_EQ(LoadsOf("Vungle").back()->adUnit(), "vungle-interstitial");
}

TEST_F(CV_VungleTest, TestAdsUseTheSamplePlacementsAndAnEmptyPlacementIsNeverRequested) {
    SharedUtils::TestAds() = true;
    CV_Vungle& sample = Start<CV_Vungle>(AdNetwork::Vungle);
    // The fixture's settings name other placements, so a match here means that the test flag
    // overrides them.
    EXPECT_EQ(LoadsOf("Vungle").at(0)->adUnit(), CV_Vungle::TestIDs().InterstitialPlacementID);
    EXPECT_EQ(LoadsOf("Vungle").at(1)->adUnit(), CV_Vungle::TestIDs().RewardedVideoPlacementID);
    platform::Object::Destroy(sample.gameObject());
    Step(1);

    SharedUtils::TestAds() = false;
    // This edits the live settings object rather than the fixture's copy, and the expectations
    // below depend on the second Start using it.
    CVSettings::Instance().Vungle_Google = VungleIDs("vungle-app", "", "vungle-rewarded");
    // Taken after the sample adapter's two loads, so the check below counts only what the second
    // adapter adds.
    const std::size_t before = LoadsOf("Vungle").size();
    CV_Vungle& vungle = Start<CV_Vungle>(AdNetwork::Vungle);
    EXPECT_FALSE(vungle.ShowInterstitial());
    EXPECT_EQ(LoadsOf("Vungle").size(), before + 1) << "the rewarded placement only";
    EXPECT_EQ(LinesWith("Coinvale: Vungle Interstitial Id is NULL").size(), 2u) << "set-up and the show";
}
