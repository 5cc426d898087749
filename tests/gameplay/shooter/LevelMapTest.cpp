/*
 * Checks the parser that turns a level's text, a header of `key: value` lines followed by a grid,
 * into a LevelMap. One good text is read back field by field, and a table of broken ones has to
 * give no map and an error that starts with file, line and column. No engine or fixture is needed,
 * as parsing works on the text alone.
 */
#include <gtest/gtest.h>

#include "gameplay/shooter/LevelMapParser.h"

namespace shooter_test {
namespace {

using Ricochet::LevelMap;
using Ricochet::LevelMapParser;

// The header's `#` line is a comment, while the same character after `map:` is a grid cell. The
// `patrol` line ties enemy `a` to the cells `1` and `2`, so header and grid have to agree.
constexpr const char* kGood = R"(# a comment
name: Patrol
brief: Time the shot.
objective: Defeat both enemies
time: 1:30
reward: 0-49 10
reward: 50-100 20
patrol: a 1 2
facing: east
safe: yes
map:
#######
#1.a.2#
#..E..#
#..P/B#
#######
)";

TEST(LevelMapParserTest, ReadsTheHeaderAndTheGrid) {
    const auto parsed = LevelMapParser::Parse(kGood, "Good.txt");
    // An ASSERT, because the next line dereferences the map.
    ASSERT_TRUE(parsed.map) << parsed.error;
    const LevelMap& map = *parsed.map;
    EXPECT_EQ(map.name, "Patrol");
    EXPECT_EQ(map.brief, "Time the shot.");
    EXPECT_EQ(map.objectives, std::vector<std::string>{"Defeat both enemies"});
    // 1:30 is stored as 1 × 60 + 30 seconds.
    EXPECT_EQ(map.seconds, 90);
    ASSERT_EQ(map.rewards.size(), 2u);
    EXPECT_EQ(map.rewards[1].from, 50.0f);
    EXPECT_EQ(map.rewards[1].amount, 20);
    ASSERT_EQ(map.patrols.size(), 1u);
    // The parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(map.patrols[0].points, (std::vector<char>{'1', '2'}));
    EXPECT_EQ(map.facing, 90.0f);
    EXPECT_TRUE(map.safe);
    EXPECT_EQ(map.width(), 7);
    EXPECT_EQ(map.height(), 5);
    // Both `a` and `E` count as enemies; only the first has a patrol.
    EXPECT_EQ(map.EnemyCount(), 2);
    // Columns count from 0 here, while the positions in error messages count from 1.
    EXPECT_EQ(map.Find('P').front().column, 3);
}

TEST(LevelMapParserTest, AMapWithoutATimeRunsWithoutACountDown) {
    const auto parsed = LevelMapParser::Parse("objective: Win\nmap:\nPE\n", "Open.txt");
    ASSERT_TRUE(parsed.map) << parsed.error;
    // The time is optional, so a missing line leaves it empty rather than zero; 0:00 is refused as
    // a value.
    EXPECT_FALSE(parsed.map->seconds);
    EXPECT_FALSE(parsed.map->safe) << "enemies shoot unless the room is said to be safe";
}

TEST(LevelMapParserTest, AMalformedMapIsRefusedWithItsFileLineAndColumn) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The column points at the offending part. In `reward: 0-40 lots` the band starts at column 9
    // and the amount at 14; a short row is reported at its first missing cell. The time
    // 272052136:4 comes to 16323128164 seconds, more than a 32-bit integer holds, and must be
    // refused for its size rather than wrap round.
    const Case cases[] = {
        {"objective: Win\nmap:\n#P#\n#E\n", "M.txt:4:3: every grid row must be 3 cells wide"},
        {"objective: Win\nmap:\nPEx\n", "M.txt:3:3: unknown cell 'x'"},
        {"objective: Win\ncolour: red\nmap:\nPE\n", "M.txt:2:1: unknown key 'colour'"},
        {"objective: Win\ntime: 1:75\nmap:\nPE\n", "M.txt:2:7: the time is minutes:seconds"},
        {"objective: Win\ntime: 0:00\nmap:\nPE\n", "M.txt:2:7: the time must lie between"},
        {"objective: Win\ntime: 272052136:4\nmap:\nPE\n", "M.txt:2:7: the time must lie between"},
        {"objective: Win\nreward: 60-40 5\nmap:\nPE\n", "M.txt:2:9: the band is two percentages"},
        {"objective: Win\nreward: 0-40 lots\nmap:\nPE\n", "M.txt:2:14: the amount is a whole number"},
        {"objective: Win\nfacing: up\nmap:\nPE\n", "M.txt:2:9: facing is north"},
        {"objective: Win\nsafe: maybe\nmap:\nPE\n", "M.txt:2:7: safe is yes or no"},
        {"objective: Win\npatrol: a 1 x\nmap:\nPa1\n", "M.txt:2:13: a patrol point is a digit"},
        {"objective: Win\npatrol: a 1\nmap:\nPa.\n", "M.txt:2:1: patrol point 1 must stand once"},
        {"objective: Win\nmap:\nPa1\n", "M.txt:3:2: enemy a has no 'patrol' line"},
        {"objective: Win\nmap:\nP.\nPE\n", "M.txt:4:1: a level has one player spawn point"},
        {"objective: Win\nmap:\n..\n.E\n", "M.txt:3:1: the grid has no player spawn point"},
        {"objective: Win\nmap:\nP.\n", "M.txt:3:1: the grid has no enemy"},
        {"map:\nPE\n", "M.txt:1:1: a level needs an 'objective' line"},
        {"objective: Win\nmap:\nPE\n\nmore\n", "M.txt:5:1: nothing may follow the grid"},
        {"objective: Win\n", "M.txt:2:1: no 'map:' line"},
        {"objective: Win\nbroken line\nmap:\nPE\n", "M.txt:2:1: expected 'key: value'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = LevelMapParser::Parse(c.text, "M.txt");
        EXPECT_FALSE(parsed.map);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test and the rest of the message may change freely.
        EXPECT_EQ(parsed.error.rfind(c.error, 0), 0u) << parsed.error;
    }
}

TEST(LevelMapParserTest, AGridLargerThanItsLimitIsRefused) {
    // The two cells `PE` come on top of a full row of dots, so the row is 66 cells wide against a
    // limit of 64.
    std::string text = "objective: Win\nmap:\nPE" + std::string(LevelMap::kMaxSide, '.') + "\n";
    const auto parsed = LevelMapParser::Parse(text, "Wide.txt");
    EXPECT_FALSE(parsed.map);
    EXPECT_NE(parsed.error.find("at most 64 cells"), std::string::npos) << parsed.error;
}

}  // namespace
}  // namespace shooter_test
