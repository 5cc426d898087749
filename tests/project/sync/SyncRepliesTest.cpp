/*
 * Hands reply bodies straight to the network data parser, with no engine or server behind it. The
 * first test takes bodies that must yield no value and leave a reason in the caller's string. The
 * second takes a valid body and checks how its records are grouped into sequences by kind of ad.
 */
#include <gtest/gtest.h>

#include <string>

#include "project/sync/SyncReplies.h"

using VantrelInteractive::Tavrik::SyncReplies;

TEST(SyncReplies, RepliesThatAreNotTheJsonExpectedAreRefusedWithAReason) {
    struct Case {
        const char* body;
        const char* problem;
    };
    const Case cases[] = {
        {"", "not valid JSON"},
        {"<html>Service Unavailable</html>", ""},
        {R"({"Data": [{"Placement": "MainMenu", "IterationType": "Sequential", "Adtype": 5,)", ""},
        {R"({"Data": {"Placement": "MainMenu"}})", "Data"},
        {R"({"Data": [{"Placement": "MainMenu", "IterationType": "Sideways", "Adtype": 5, "Network": "ADMOBBANNER"}]})",
         "unknown iteration type \"Sideways\""},
        {R"({"Data": [{"Placement": "MainMenu", "IterationType": "Sequential", "Adtype": 2, "Network": "ADMOBBANNER"}]})",
         "unknown network \"ADMOBBANNER\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // Declared inside the loop so that a reason left by one case cannot satisfy the next.
        std::string problem;
        EXPECT_FALSE(SyncReplies::ReadNetworkData(c.body, problem).has_value());
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        // An empty fragment is found in any string, so for those rows this check alone demands a
        // reason.
        EXPECT_FALSE(problem.empty());
    }
}

// Both records carry NetworkListId 3, but the second has Adtype 6, so it must open its own
// sequence under RewardedVideo and leave Banner with one.
TEST(SyncReplies, ARecordOfAKindWithNoOpenSequenceOpensOne) {
    std::string problem;
    const auto sequences = SyncReplies::ReadNetworkData(
        R"({"Data": [{"Placement": "MainMenu", "IterationType": "Sequential", "Adtype": 5, "Network": "ADMOBBANNER", "NetworkListId": 3},
                     {"Placement": "LevelFailed", "IterationType": "RoundRobin", "Adtype": 6, "Network": "ADMOBREWARDEDVIDEO", "NetworkListId": 3}]})",
        problem);
    ASSERT_TRUE(sequences.has_value()) << problem;
    ASSERT_EQ(sequences->RewardedVideo.size(), 1u);
    EXPECT_EQ(sequences->RewardedVideo[0].NetworkList.size(), 1u);
    EXPECT_EQ(sequences->Banner.size(), 1u);
}
