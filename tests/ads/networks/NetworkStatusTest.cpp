/*
 * Checks the status that network adapters keep for each ad kind: the last activity and the last
 * SDK error. A scripted failure must show up in the kind it belongs to and leave the others alone,
 * and a later successful load must clear it.
 */
#include <gtest/gtest.h>

#include "NetworksFixture.h"
#include "ads/networks/CV_NetworkAdapter.h"

using namespace VantrelInteractive::Coinvale;
using platform::sdk::AdKind;
using platform::sdk::AdOutcome;

namespace {

// The status each network keeps of itself, driven through the stand-ins' test controller.
class NetworkStatusTest : public ads_testing::NetworksFixture {
protected:
    NetworkStatusTest() { settings.UnityAds_Google = UnityAdsIDs("unity-game"); }

    // Call this only after Start, since the instance and the adapter are dereferenced unchecked.
    // Call it again after stepping to read the current status.
    static const AdKindStatus& Of(AdNetwork network, AdKind kind) {
        return Coinvale::Instance()->Adapter(network)->Status().Of(kind);
    }
};

}  // namespace

TEST_F(NetworkStatusTest, AFailedLoadKeepsTheSdkErrorUntilTheNextLoadLands) {
    sandbox().Script("AdMob", AdKind::Interstitial, AdOutcome::Fail("No fill"));
    sandbox().Script("UnityAds", AdKind::Rewarded, AdOutcome::Fail("Placement unavailable"));
    Start<CV_NetworkAdapter>(AdNetwork::AdMob);
    EXPECT_EQ(Of(AdNetwork::AdMob, AdKind::Interstitial).Last, AdActivity::Failed);
    EXPECT_EQ(Of(AdNetwork::AdMob, AdKind::Interstitial).Error, "No fill");
    EXPECT_EQ(Of(AdNetwork::UnityAds, AdKind::Rewarded).Error, "Placement unavailable");
    // AdMob's banner loaded although its interstitial failed, so the kinds do not share one
    // status.
    EXPECT_EQ(Of(AdNetwork::AdMob, AdKind::Banner).Last, AdActivity::Loaded);

    StepSeconds(2.5);  // the back-off asks again, and this time it fills
    EXPECT_EQ(Of(AdNetwork::AdMob, AdKind::Interstitial).Last, AdActivity::Loaded);
    EXPECT_EQ(Of(AdNetwork::AdMob, AdKind::Interstitial).Error, "");
}
