/*
 * Holds nine network adapters to one contract for the case where the settings have no record for
 * the current platform. An adapter then either logs that its identifier is null and loads nothing,
 * or asks its SDK with an empty key. Each table row names the network and the lines it should log,
 * and the one test body branches on whether the row has a null line. Adapters are reached through
 * CV_NetworkAdapter and the two full-screen interfaces, so another network of either sort needs a
 * row and no new test code.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NetworksFixture.h"
#include "ads/networks/AdNetwork.h"
#include "ads/networks/CV_NetworkAdapter.h"
#include "ads/networks/IInterstitial.h"
#include "ads/networks/IRewardedVideo.h"
#include "project/SharedUtils.h"

using namespace VantrelInteractive::Coinvale;
using VantrelInteractive::Shared::Platforms;
using VantrelInteractive::Shared::SharedUtils;

namespace {

// One row of the table. The two null lines go together, both set or both nullptr: the test looks
// at the interstitial one alone before it uses both.
struct AdapterCase {
    // Becomes the suffix of the generated test name, so it has to be unique and made of characters
    // valid in an identifier.
    const char* name;
    AdNetwork network;
    const char* sandbox;  ///< the network's name in the SDK stand-ins
    /// What the adapter logs for each full-screen kind it cannot ask for without an identifier; none for a
    /// network whose SDK takes an empty key and loads anyway.
    const char* interstitialNull;
    const char* rewardedNull;
    /// Logged once during set-up: the null lines of the kinds it asks for at once, and the network's own.
    std::vector<const char*> setUpLines;
};

// Every network is switched on by the mediation; the settings hold records for Google only, so on Apple
// no network has one.
class AdapterContract : public ads_testing::NetworksFixture, public testing::WithParamInterface<AdapterCase> {
protected:
    // The platform and the settings have to be in place before StartMediation, since the adapters
    // pick their identifiers while they are set up.
    CV_NetworkAdapter& StartWithoutRecords() {
        SharedUtils::Platform() = Platforms::Apple;
        WriteSettings(settings);
        return *StartMediation().Adapter(GetParam().network);
    }
    std::size_t Count(const char* line) const { return LinesWith(line).size(); }
};

}  // namespace

TEST_P(AdapterContract, WithoutARecordEveryKindSaysItsIdIsNullAndNothingLoads) {
    const AdapterCase& c = GetParam();
    CV_NetworkAdapter& adapter = StartWithoutRecords();
    // A cast to a reference throws when the interface is missing, so an adapter that lacks either
    // full-screen kind fails here.
    auto& interstitial = dynamic_cast<IInterstitial&>(adapter);
    auto& rewarded = dynamic_cast<IRewardedVideo&>(adapter);
    for (const char* line : c.setUpLines) EXPECT_EQ(Count(line), 1u) << line;
    // The rest of the test is about refusing to load, which does not apply to a network that loads
    // with an empty key.
    if (!c.interstitialNull) {
        EXPECT_FALSE(LoadsOf(c.sandbox).empty()) << "the SDK is asked with an empty key";
        return;
    }
    EXPECT_TRUE(LoadsOf(c.sandbox).empty());

    // Set-up may have logged these lines already, so the checks compare with a starting count. For
    // AdMob the interstitial line stands at 1 after set-up and must stand at 2 after one readiness
    // test.
    const std::size_t interstitialLines = Count(c.interstitialNull);
    const std::size_t rewardedLines = Count(c.rewardedNull);
    EXPECT_FALSE(interstitial.IsInterstitialAvailable());
    EXPECT_FALSE(rewarded.IsRewardedVideoAvailable());
    EXPECT_EQ(Count(c.interstitialNull), interstitialLines + 1) << "each readiness test tries again";
    EXPECT_EQ(Count(c.rewardedNull), rewardedLines + 1);
    // The show calls come after the line counts are compared, so whatever they log does not
    // disturb those. They are held to returning false, loading nothing and paying no reward.
    EXPECT_FALSE(interstitial.ShowInterstitial());
    EXPECT_FALSE(rewarded.ShowRewardedVideo(PlacementNames::LevelFailed));
    Step(1);
    EXPECT_TRUE(LoadsOf(c.sandbox).empty());
    EXPECT_TRUE(rewards.empty());
}

// Each set-up line must appear exactly once. AdColony lists its configuration failure in place of
// the null lines, while IronSource has a set-up line although it loads with an empty key. The
// function at the end names each test after its row.
INSTANTIATE_TEST_SUITE_P(
    NineNetworks, AdapterContract,
    testing::Values(
        AdapterCase{"AdMob",
                    AdNetwork::AdMob,
                    "AdMob",
                    "Coinvale: AdMob Interstitial Id is NULL",
                    "Coinvale: AdMob Rewarded Video Id is NULL",
                    {"Coinvale: AdMob Banner Id is NULL", "Coinvale: AdMob Interstitial Id is NULL",
                     "Coinvale: AdMob Rewarded Video Id is NULL"}},
        AdapterCase{"AdColony",
                    AdNetwork::AdColony,
                    "AdColony",
                    "Coinvale: AdColony Interstitial Id is NULL",
                    "Coinvale: AdColony Rewarded Video Id is NULL",
                    {"Coinvale: AdColony Configuration Failed !"}},
        AdapterCase{"AppLovin", AdNetwork::AppLovin, "AppLovin", nullptr, nullptr, {}},
        AdapterCase{
            "FacebookAds",
            AdNetwork::FacebookAds,
            "Facebook",
            "Coinvale: Facebook Interstitial Id is NULL",
            "Coinvale: Facebook Rewarded Video Id is NULL",
            {"Coinvale: Facebook Banner Id is NULL", "Coinvale: Facebook Interstitial Id is NULL",
             "Coinvale: Facebook Rewarded Video Id is NULL", "Coinvale: Facebook NativeAd Id is NULL"}},
        AdapterCase{"InMobi",
                    AdNetwork::InMobi,
                    "InMobi",
                    "Coinvale: InMobi Interstitial Id is NULL",
                    "Coinvale: InMobi Rewarded Video Id is NULL",
                    {}},
        AdapterCase{"IronSource",
                    AdNetwork::IronSource,
                    "IronSource",
                    nullptr,
                    nullptr,
                    {"IronSource: the app key is missing; no ad will fill on a phone"}},
        AdapterCase{"Leadbolt", AdNetwork::Leadbolt, "Leadbolt", nullptr, nullptr, {}},
        AdapterCase{"UnityAds", AdNetwork::UnityAds, "UnityAds", nullptr, nullptr, {}},
        AdapterCase{"Vungle",
                    AdNetwork::Vungle,
                    "Vungle",
                    "Coinvale: Vungle Interstitial Id is NULL",
                    "Coinvale: Vungle Rewarded Video Id is NULL",
                    {"Coinvale: Vungle SDK Initialized !", "Coinvale: Vungle Interstitial Id is NULL",
                     "Coinvale: Vungle Rewarded Video Id is NULL"}}),
    [](const testing::TestParamInfo<AdapterCase>& info) { return info.param.name; });
