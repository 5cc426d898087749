/*
 * Feeds literal reply bodies to the parser, so no server or engine is needed. A project list is
 * two JSON documents parted by a newline: the first gives the ids and their order, the second
 * gives promo statements that are joined to those ids by number. Success yields a value, while a
 * refusal yields an empty optional and fills the problem string.
 */
#include <gtest/gtest.h>

#include <string>

#include "crosspromo/CrossPromoReplies.h"

using VantrelInteractive::Coinvale::CrossPromoReplies;

TEST(CrossPromoReplies, TheProjectListKeepsListedProjectsInOrderWithTheirStatements) {
    std::string problem;
    const auto projects = CrossPromoReplies::ReadProjectList(
        R"({"Data":[{"Id":12},{"Id":15}]})"
        "\n"
        R"({"Data":[{"Project":15,"PromoMessage":"Fast"},{"Project":99,"PromoMessage":"Gone"},{"Project":15,"PromoMessage":"Fun"}]})",
        problem);
    ASSERT_TRUE(projects.has_value()) << problem;
    ASSERT_EQ(projects->size(), 2u);
    // Project 12 has no statement and still stays, while the statement for 99 matches no id and
    // vanishes without failing the list.
    EXPECT_EQ((*projects)[0].Project, 12);
    EXPECT_TRUE((*projects)[0].PromoMessage.empty());
    EXPECT_EQ((*projects)[1].Project, 15);
    EXPECT_EQ((*projects)[1].PromoMessage, (std::vector<std::string>{"Fast", "Fun"}));
}

TEST(CrossPromoReplies, RepliesThatAreNotTheJsonExpectedAreRefused) {
    const char* bodies[] = {
        R"({"Data":[{"Id":12}]})",                          // one line
        "{\"Data\":[{\"Id\":\"twelve\"}]}\n{\"Data\":[]}",  // an id of the wrong kind
        "{\"Data\":[{\"Id\":12}]}\nSorry",                  // line 2 is no JSON
        "<html>\n</html>",
    };
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        std::string problem;
        EXPECT_FALSE(CrossPromoReplies::ReadProjectList(body, problem).has_value());
        EXPECT_FALSE(problem.empty());
    }
    std::string problem;
    EXPECT_FALSE(CrossPromoReplies::ReadAssetList(R"({"Data":[{"AdType":"icon"}]})", problem).has_value());
    // The text has to name the list that failed, here because the string "icon" stands where
    // AdType needs a number.
    EXPECT_NE(problem.find("asset list"), std::string::npos);
}
