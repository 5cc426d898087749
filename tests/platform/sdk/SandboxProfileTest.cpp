/*
 * Checks how ad sandbox settings are parsed from JSON, looked up for a network and ad kind, and
 * loaded from disk. Parsing returns an optional profile and also fills a list of problems, so a
 * profile can come back usable with some entries dropped. Loading prefers the player's data folder
 * to the shipped resource.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdk/SandboxProfile.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FileSystem.h"
#include "support/EngineFixture.h"

using platform::sdk::AdKind;
using platform::sdk::SandboxProfile;

namespace {

class SandboxProfileTest : public testing_support::EngineFixture {};

}  // namespace

TEST_F(SandboxProfileTest, TheMostParticularEntryWinsAndUnknownPairsGetTheDefaults) {
    std::vector<std::string> problems;
    const auto profile = SandboxProfile::Parse(R"({"Seed": 3, "Ads": [
        {"Network": "*", "Kind": "*", "FillRate": 0.5},
        {"Network": "*", "Kind": "Rewarded", "VideoSeconds": 30},
        {"Network": "AdMob", "Kind": "*", "LatencySeconds": 2},
        {"Network": "AdMob", "Kind": "Banner", "ExpirySeconds": 60}]})",
                                               problems);
    ASSERT_TRUE(profile);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(profile->Seed, 3);
    EXPECT_EQ(profile->For("AdMob", AdKind::Banner).ExpirySeconds, 60);
    // Both the catch-all and the network's own entry match here, and the one that names the
    // network wins.
    EXPECT_EQ(profile->For("AdMob", AdKind::Interstitial).LatencySeconds, 2);
    EXPECT_EQ(profile->For("Vungle", AdKind::Rewarded).VideoSeconds, 30);
    // No entry names this network or this kind, so only the catch-all applies.
    EXPECT_EQ(profile->For("Vungle", AdKind::Interstitial).FillRate, 0.5);
    EXPECT_EQ(SandboxProfile{}.For("AdMob", AdKind::Banner).ExpirySeconds, 3600) << "an hour unless told";
}

TEST_F(SandboxProfileTest, ValuesOutOfRangeDropTheirEntryAndNonProfilesAreRefused) {
    // The kept field counts the entries that survive. An out-of-range number or an unknown kind
    // drops its entry, whereas a value of the wrong type, such as "often", is reported but leaves
    // the entry in place. Text that is no JSON object gives no profile at all.
    struct Case {
        const char* text;
        bool profile;
        std::size_t kept;
        const char* problem;
    };
    const Case cases[] = {
        {R"({"Ads": [{"FillRate": 1.5}, {"Network": "AdMob"}]})", true, 1,
         "Ads[0]: FillRate must lie in [0, 1]"},
        {R"({"Ads": [{"LatencySeconds": -1}]})", true, 0, "LatencySeconds must be 0 or more"},
        {R"({"Ads": [{"ExpirySeconds": 0}]})", true, 0, "ExpirySeconds must be above 0"},
        {R"({"Ads": [{"Kind": "Popup"}]})", true, 0, "Kind \"Popup\" is not an ad kind"},
        {R"({"Ads": [{"FillRate": "often"}]})", true, 1, "FillRate"},
        {"[1, 2]", false, 0, "expected a JSON object"},
        {"{\"Ads\": [", false, 0, "not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> problems;
        const auto profile = SandboxProfile::Parse(c.text, problems);
        ASSERT_EQ(profile.has_value(), c.profile);
        EXPECT_EQ(profile ? profile->Ads.size() : 0u, c.kept);
        // Must stop the test here, because front() on an empty vector is undefined.
        ASSERT_FALSE(problems.empty());
        EXPECT_NE(problems.front().find(c.problem), std::string::npos) << problems.front();
    }
}

TEST_F(SandboxProfileTest, TheDataFolderProfileComesBeforeTheShippedOne) {
    WriteResource("Sdk/AdSandbox", R"({"Seed": 5})");
    EXPECT_EQ(SandboxProfile::Load().Seed, 5);
    ASSERT_TRUE(
        platform::FileSystem::WriteText(platform::DataFolder::Path() / "AdSandbox.json", R"({"Seed": 9})"));
    // The same call gave 5 a moment ago, so Load has to look at the files again each time.
    EXPECT_EQ(SandboxProfile::Load().Seed, 9);
}
