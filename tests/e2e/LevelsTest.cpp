/*
 * Checks the levels in two ways: some suites build a level and drive it frame by frame with a bot
 * or a tap, others only load a map and measure its cells, reward bands and objectives. The played
 * suites call Build first, because control, controller and record() are then read for the level it
 * built. The bot reaches the engine through two lambdas, one stepping frames and one tapping the
 * ground. Running the same bot with default rules and then with one rule tightened shows both that
 * a level can be won and what winning it takes.
 */
#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include <glm/geometric.hpp>

#include <gtest/gtest.h>

#include "LevelBot.h"
#include "LevelFixture.h"
#include "core/GameManager.h"
#include "gameplay/shooter/LaserControl.h"
#include "gameplay/shooter/LevelBuilder.h"
#include "gameplay/shooter/LevelMap.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/object/Resources.h"

namespace e2e {
namespace {

using namespace platform;

class LevelsTest : public LevelFixture, public testing::WithParamInterface<int> {};
class MapsTest : public LevelFixture, public testing::WithParamInterface<int> {};

TEST_P(LevelsTest, EveryLevelBuildsItsNavigationMeshAndIsWonByMovesAndShots) {
    Build(GetParam());
    ASSERT_EQ(controller->currentLevel, GetParam());
    ASSERT_TRUE(record().LevelObject) << "the map loads";
    // Asked for explicitly, so the check below does not depend on a frame having needed the mesh
    // first.
    engine().Service<NavigationSystem>().EnsureMesh();
    ASSERT_NE(engine().Service<NavigationSystem>().mesh(), nullptr);
    LevelBot bot(
        *control, [this](int frames) { Step(frames); }, [this](glm::vec3 at) { TapGround(at); });
    const int enemies = record().LevelsEnemies;
    // The level's own clock is the bot's budget: 1 minute and 30 seconds give 1 * 60 + 30 = 90.
    const double seconds = record().Minutes * 60 + record().Seconds;
    EXPECT_TRUE(bot.KillEveryEnemy(seconds)) << bot.shots() << " shots, " << bot.moves() << " moves";
    // Lets the game run on for 2.5 s after the bot is done, before the kill counter and Objectives
    // are read.
    StepSeconds(2.5);
    EXPECT_EQ(controller->numberOfEnemies, enemies);
    // Without this, a level with no enemies would pass the comparison above as 0 == 0.
    EXPECT_GT(enemies, 0);
    EXPECT_EQ(VantrelInteractive::Tavrik::GameManager::Instance().Objectives, 0) << "the level is won";
}

// The promises every level makes: the first threat is seen before it shoots, and the reward bands pay
// something for any share of time left.
TEST_P(MapsTest, EveryLevelStartsFairAndItsBandsCoverTheWholeTime) {
    const auto map = Resources::Load<Ricochet::LevelMap>(MapPath(GetParam()));
    ASSERT_TRUE(map);
    // The map needs at least one 'P' cell for front() to be valid; with several, the first one
    // found counts as the spawn.
    const glm::vec3 spawn = Ricochet::LevelBuilder::CellCentre(*map, map->Find('P').front());
    for (int row = 0; row < map->height(); ++row) {
        for (int column = 0; column < map->width(); ++column) {
            const char cell = map->At({column, row});
            if (cell != 'E' && !Ricochet::LevelMap::IsPatroller(cell)) continue;
            const glm::vec3 enemy = Ricochet::LevelBuilder::CellCentre(*map, {column, row});
            // Measured in a straight line between cell centres, whatever walls lie between;
            // exactly 8 still passes.
            EXPECT_GE(glm::distance(enemy, spawn), 8.0f) << "enemy at column " << column << ", row " << row;
        }
    }
    // Starting at -1 makes the first band begin at 0. Bands 0-30, 31-70 and 71-100 pass, since 31
    // = 30 + 1 and 71 = 70 + 1. A map with no bands leaves -1 here and fails the check for 100.
    float covered = -1.0f;
    for (const auto& band : map->rewards) {
        EXPECT_EQ(band.from, covered + 1.0f) << "bands follow each other without gaps";
        covered = band.to;
    }
    EXPECT_EQ(covered, 100.0f);
    ASSERT_TRUE(map->seconds);
}

/// A level held to less than it teaches, and what it was held to.
struct Need {
    int level;
    BotRules rules;
    // Completes the failure message after "won", as in "won by straight shots".
    const char* without;
};

class NeedsTest : public LevelFixture, public testing::WithParamInterface<Need> {};

// The bot that wins every level above loses these when it may not use what each teaches.
TEST_P(NeedsTest, TheLevelCannotBeWonWithoutWhatItTeaches) {
    const Need need = GetParam();
    Build(need.level);
    LevelBot bot(
        *control, [this](int frames) { Step(frames); }, [this](glm::vec3 at) { TapGround(at); }, need.rules);
    // The same time the winning run gets, so a loss comes from the rule and not from a shorter
    // clock.
    const double seconds = record().Minutes * 60 + record().Seconds;
    EXPECT_FALSE(bot.KillEveryEnemy(seconds))
        << "won " << need.without << ": " << bot.shots() << " shots, " << bot.moves() << " moves";
}

// Each entry changes one rule and leaves the others at their defaults. Level 7 with bounces = 1,
// for example, must need a shot that bounces at least twice.
INSTANTIATE_TEST_SUITE_P(ShippedLevels, NeedsTest,
                         testing::Values(Need{3, {.bounces = 0}, "by straight shots"},
                                         Need{4, {.boxes = false}, "without a box"},
                                         Need{7, {.bounces = 1}, "with one bounce a shot"},
                                         Need{9, {.moves = false}, "from the spawn"},
                                         Need{10, {.moves = false}, "from the spawn"}),
                         [](const testing::TestParamInfo<Need>& info) {
                             // Test names must be unique within a suite, so a level can be listed
                             // here only once.
                             return "Level" + std::to_string(info.param.level);
                         });

class SpawnTest : public LevelFixture, public testing::WithParamInterface<int> {};

// Raising the gun where the level starts shows where to go, not a kill for the taking.
TEST_P(SpawnTest, TheFirstAimFromTheSpawnRestsOnNoEnemy) {
    Build(GetParam());
    control->SingleTapfunction();
    Step(3);
    const auto* laser = control->GetComponent<Ricochet::LaserControl>();
    // The laser's colour tells what it rests on: LaserMaterial[1] is the one for an enemy, and any
    // other passes.
    EXPECT_NE(laser->lr->color(), laser->LaserMaterial[1]);
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, SpawnTest, testing::Values(3, 4, 7, 9, 10),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

// The objective line is what the player counts against the HUD's kill counter: "Defeat the guard" over a
// counter of 0 / 2 reads as a fault.
TEST_P(MapsTest, ItsKillObjectiveNamesAsManyEnemiesAsItsMapHolds) {
    const auto map = Resources::Load<Ricochet::LevelMap>(MapPath(GetParam()));
    ASSERT_TRUE(map);
    // No prefix is the start of another, so the order does not matter: "Defeat both guards"
    // matches only the second and gives 2.
    const std::pair<const char*, int> counts[] = {{"Defeat the ", 1},       {"Defeat both ", 2},
                                                  {"Defeat all three ", 3}, {"Defeat all four ", 4},
                                                  {"Defeat all five ", 5},  {"Defeat all six ", 6}};
    for (const std::string& objective : map->objectives) {
        if (!objective.starts_with("Defeat")) continue;
        const auto* named = std::ranges::find_if(
            counts, [&](const auto& count) { return objective.starts_with(count.first); });
        // Must stop the test here, as named is dereferenced next. A kill objective worded outside
        // the table fails instead of being skipped.
        ASSERT_NE(named, std::end(counts)) << objective;
        EXPECT_EQ(named->second, map->EnemyCount()) << objective;
    }
}

// Range leaves out its end, so this runs levels 1 to 10; the maps below add 0, the survival map.
INSTANTIATE_TEST_SUITE_P(ShippedLevels, LevelsTest, testing::Range(1, 11),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });
INSTANTIATE_TEST_SUITE_P(ShippedMaps, MapsTest, testing::Range(0, 11),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("Survival")
                                                    : "Level" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace e2e
