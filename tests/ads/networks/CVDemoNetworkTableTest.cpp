/*
 * Follows the demo's network table through its cell text while the mediation runs underneath. The
 * scene is opened first, so that the rows exist in their waiting state; then the mediation starts,
 * and loads, failures, shows and rewards have to appear in the matching network's row. Cells are
 * found by object name and searched for fragments of text.
 */
#include <gtest/gtest.h>

#include <string>

#include "NetworksFixture.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Text.h"

using namespace VantrelInteractive::Coinvale;
using platform::GameObject;
using platform::sdk::AdKind;
using platform::sdk::AdOutcome;

namespace {

/// The demo's network table over its shipped row, following the networks through the stand-ins'
/// test controller.
class CVDemoNetworkTableTest : public ads_testing::NetworksFixture {
protected:
    // The shipped row has to be copied before a scene loads, because the table names its template
    // by resource path. Unity Ads is the sole entry for LevelFailed, so a rewarded video there can
    // only count in its row.
    CVDemoNetworkTableTest() {
        CopyShippedResources("VantrelInteractive/Coinvale/Demo");
        settings.UnityAds_Google = UnityAdsIDs("unity-game");
        settings.RewardedAdSequences = {RewardedAdSequence(IterationTypes::Sequential,
                                                           PlacementNames::LevelFailed,
                                                           {RewardedAdvertType::UNITYADSREWARDEDVIDEO})};
    }

    // A fatal assertion leaves only the function it is in, so callers wrap this call again to stop
    // the test when the scene does not load.
    void OpenTable() {
        ASSERT_NO_FATAL_FAILURE(LoadSceneText(R"({"objects": [
  {"id": "UI", "name": "UI", "components": [{"type": "Canvas"}]},
  {"id": "Rows", "name": "Rows", "parent": "UI", "components": [{"type": "RectTransform"}, {"type": "VerticalLayoutGroup"}]},
  {"id": "Table", "name": "Table", "components": [{"type": "CVDemoNetworkTable", "fields": {
    "RowTemplate": "VantrelInteractive/Coinvale/Demo/NetworkRow", "Rows": "Rows"}}]}]})"));
        // Lets the table run once and build its rows.
        Step(1);
    }
    /// The text of a network's cell.
    static std::string Cell(AdNetwork network, const char* column) {
        // Each row object carries its network's enum name. Rows itself is used without a check, so
        // OpenTable must have succeeded; a missing row or column instead gives "(no cell)", which
        // then shows up in the failed comparison.
        const platform::Transform* row =
            GameObject::Find("Rows")->transform().Find(platform::EnumName(network));
        const platform::Transform* cell = row != nullptr ? row->Find(column) : nullptr;
        return cell != nullptr ? cell->gameObject()->GetComponent<platform::Text>()->text : "(no cell)";
    }
    // Searches for a fragment because a cell may hold more than the words, such as markup and
    // counts.
    static bool Says(const std::string& cell, const char* words) {
        return cell.find(words) != std::string::npos;
    }
};

}  // namespace

TEST_F(CVDemoNetworkTableTest, EachNetworkHasARowThatSaysWhetherItWasSetUp) {
    ASSERT_NO_FATAL_FAILURE(OpenTable());
    for (std::size_t n = 0; n < kAdNetworkCount; ++n) {
        const auto network = static_cast<AdNetwork>(n);
        EXPECT_EQ(Cell(network, "Network"), platform::EnumName(network));
        EXPECT_TRUE(Says(Cell(network, "SetUp"), "waiting")) << Cell(network, "SetUp");
    }
    // Removed before the start, so Unity Ads is set up without a record while AdMob keeps its own.
    settings.UnityAds_Google.reset();
    Start<CV_NetworkAdapter>(AdNetwork::AdMob);
    // The angle brackets bind the words to the markup around them, so "set up, no IDs" does not
    // pass for a plain "set up".
    EXPECT_TRUE(Says(Cell(AdNetwork::AdMob, "SetUp"), ">set up<"));
    EXPECT_TRUE(Says(Cell(AdNetwork::UnityAds, "SetUp"), "set up, no IDs"));
    for (std::size_t n = 0; n < kAdNetworkCount; ++n) {
        const auto network = static_cast<AdNetwork>(n);
        // Networks that have an adapter are passed over; the remaining rows must have moved on
        // from "waiting" to "not built".
        if (Coinvale::Instance()->Adapter(network) != nullptr) continue;
        EXPECT_TRUE(Says(Cell(network, "SetUp"), "not built")) << platform::EnumName(network);
    }
}

TEST_F(CVDemoNetworkTableTest, TheCellsFollowALoadAFailureAShowAndAReward) {
    // Scripted before the start, since the interstitial load that should fail is made during
    // start-up.
    sandbox().Script("AdMob", AdKind::Interstitial, AdOutcome::Fail("No fill"));
    ASSERT_NO_FATAL_FAILURE(OpenTable());
    Start<CV_NetworkAdapter>(AdNetwork::AdMob);
    EXPECT_TRUE(Says(Cell(AdNetwork::AdMob, "Interstitial"), "failed: No fill"));
    EXPECT_TRUE(Says(Cell(AdNetwork::AdMob, "Banner"), "loaded"));
    EXPECT_TRUE(Says(Cell(AdNetwork::AdMob, "Native"), "-"));

    Coinvale::Instance()->ShowRewardedVideo(PlacementNames::LevelFailed);
    // The count reads paid out of shown: 0 of 1 while the video plays, 1 of 1 after the reward.
    const std::string shown = Cell(AdNetwork::UnityAds, "Rewarded");
    EXPECT_TRUE(Says(shown, "shown") && Says(shown, "0 of 1 paid")) << shown;
    WatchToTheEnd();
    const std::string paid = Cell(AdNetwork::UnityAds, "Rewarded");
    EXPECT_TRUE(Says(paid, "rewarded") && Says(paid, "1 of 1 paid")) << paid;
    // Time for the next video to load. The state returns to "loaded", but the count stays at 1 of
    // 1, so a new load must not reset it.
    StepSeconds(1.0);
    const std::string next = Cell(AdNetwork::UnityAds, "Rewarded");
    EXPECT_TRUE(Says(next, "loaded") && Says(next, "1 of 1 paid")) << next;
}
