#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NetworksFixture.h"
#include "ads/networks/CV_NetworkAdapter.h"

using namespace VantrelInteractive::Coinvale;
using platform::sdk::AdKind;
using platform::sdk::AdOutcome;

namespace {

// The status each network keeps of itself, driven through the stand-ins' test controller.
class NetworkStatusTest : public ads_testing::NetworksFixture {
protected:
    NetworkStatusTest() {
        settings.UnityAds_Google = UnityAdsIDs("unity-game");
        CV_NetworkAdapter::OnStatusChanged().Add(
            this, [this](const CV_NetworkAdapter& adapter) { changed.push_back(adapter.Network); });
    }
    ~NetworkStatusTest() override { CV_NetworkAdapter::OnStatusChanged().Remove(this); }

    static const AdKindStatus& Of(AdNetwork network, AdKind kind) {
        return Coinvale::Instance()->Adapter(network)->Status().Of(kind);
    }

    std::vector<AdNetwork> changed;
};

}  // namespace

TEST_F(NetworkStatusTest, EveryBuiltNetworkIsSetUpAndSaysWhetherItHadIdentifiers) {
    Start<CV_NetworkAdapter>(AdNetwork::AdMob);
    const std::pair<AdNetwork, bool> cases[] = {
        {AdNetwork::AdMob, true}, {AdNetwork::UnityAds, true}, {AdNetwork::Vungle, false}};
    for (const auto& [network, identifiers] : cases) {
        SCOPED_TRACE(platform::EnumName(network));
        const NetworkStatus& status = Coinvale::Instance()->Adapter(network)->Status();
        EXPECT_TRUE(status.Initialized);
        EXPECT_EQ(status.HasIdentifiers, identifiers);
    }
}

TEST_F(NetworkStatusTest, AFailedLoadKeepsTheSdkErrorUntilTheNextLoadLands) {
    sandbox().Script("AdMob", AdKind::Interstitial, AdOutcome::Fail("No fill"));
    sandbox().Script("UnityAds", AdKind::Rewarded, AdOutcome::Fail("Placement unavailable"));
    Start<CV_NetworkAdapter>(AdNetwork::AdMob);
    EXPECT_EQ(Of(AdNetwork::AdMob, AdKind::Interstitial).Last, AdActivity::Failed);
    EXPECT_EQ(Of(AdNetwork::AdMob, AdKind::Interstitial).Error, "No fill");
    EXPECT_EQ(Of(AdNetwork::UnityAds, AdKind::Rewarded).Error, "Placement unavailable");
    EXPECT_EQ(Of(AdNetwork::AdMob, AdKind::Banner).Last, AdActivity::Loaded);

    StepSeconds(2.5);  // the back-off asks again, and this time it fills
    EXPECT_EQ(Of(AdNetwork::AdMob, AdKind::Interstitial).Last, AdActivity::Loaded);
    EXPECT_EQ(Of(AdNetwork::AdMob, AdKind::Interstitial).Error, "");
}

TEST_F(NetworkStatusTest, AShownRewardedVideoCountsItsShowAndItsRewardAndIsReportedLive) {
    settings.RewardedAdSequences = {RewardedAdSequence(IterationTypes::Sequential,
                                                       PlacementNames::LevelFailed,
                                                       {RewardedAdvertType::UNITYADSREWARDEDVIDEO})};
    Start<CV_NetworkAdapter>(AdNetwork::AdMob);
    changed.clear();
    Coinvale::Instance()->ShowRewardedVideo(PlacementNames::LevelFailed);
    EXPECT_EQ(Of(AdNetwork::UnityAds, AdKind::Rewarded).Last, AdActivity::Shown);
    EXPECT_EQ(changed, std::vector<AdNetwork>{AdNetwork::UnityAds});
    WatchToTheEnd();
    EXPECT_EQ(Of(AdNetwork::UnityAds, AdKind::Rewarded).Last, AdActivity::Rewarded);
    StepSeconds(1.0);
    const AdKindStatus& after = Of(AdNetwork::UnityAds, AdKind::Rewarded);
    EXPECT_EQ(after.Last, AdActivity::Loaded) << "the next video is ready";
    EXPECT_EQ(after.Shown, 1);
    EXPECT_EQ(after.Rewarded, 1);
}
