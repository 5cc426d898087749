// Setting a level up: which level and character, where they stand, the timer, the brief, survival.

#include <array>
#include <string_view>

#include <gtest/gtest.h>

#include "core/FadeSystem.h"
#include "gameplay/controller/ControllerFixture.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"

namespace controller_testing {
namespace {

using nlohmann::json;
using platform::GameObject;
using Tavrik::GameMode;
using Tavrik::GameState;
using Tavrik::Scenes;

// Where a test changes the setup, it edits the inherited JSON (levels, controller, survival) or
// the session state first and calls StartScene after, so the scene starts from the edited data. An
// edit made after StartScene would miss the start it is meant to shape.
class GameControllerStartTest : public ControllerFixture {
protected:
    // Both lookups are dereferenced unchecked: the name has to belong to an object that exists and
    // carries a CanvasGroup, so call it only after StartScene.
    static const platform::CanvasGroup& Controls(std::string_view name) {
        return *GameObject::Find(name)->GetComponent<platform::CanvasGroup>();
    }
};

// Sets the flag and the list together on levels[0], which the messages call Level->1. An empty
// array is a valid argument: the SecondaryNone case passes one to get the flag without any
// entries.
void SecondaryPlayers(ControllerFixture& scene, json list) {
    scene.levels[0]["EnableSecondaryPlayers"] = true;
    scene.levels[0]["SecondaryPlayers"] = std::move(list);
}

// The id and the name are the same string, so one word works both in authored references such as
// SpawnPoint and in GameObject::Find. With no components, the object is little more than a place
// in the scene.
json Marker(std::string_view id, std::array<float, 3> position = {0, 0, 0}) {
    return {{"id", id}, {"name", id}, {"position", position}, {"components", json::array()}};
}

// Level and character are both taken from the session here, and both count from 1: CurrentPlayer 2
// is the object Player2 with the group Controls2.
TEST_F(GameControllerStartTest, FromPlayerSelectionTheChosenCharacterStandsInTheChosenLevel) {
    game().SessionStartScene = Scenes::PlayerSelection;
    game().CurrentLevel = 3;
    game().CurrentPlayer = 2;
    auto& level = StartScene();
    Step();

    EXPECT_EQ(level.currentLevel, 3);
    EXPECT_EQ(level.currentPlayer, 2);
    EXPECT_TRUE(Active("Level3"));
    EXPECT_FALSE(Active("Level1")) << "the other levels' roots are destroyed";
    EXPECT_FALSE(Active("Level2"));
    EXPECT_FALSE(Active("Level3Spawns")) << "spawn containers go once the characters stand on them";
    const GameObject* player = GameObject::Find("Player2");
    ASSERT_NE(player, nullptr);
    EXPECT_FLOAT_EQ(player->transform().position().x, 3.0f);
    // Compares addresses, so MainPlayer has to be the very object found by name, not just one with
    // the right number.
    EXPECT_EQ(level.MainPlayer.Get(), player);
    EXPECT_EQ(Controls("Controls2").alpha, 1.0f);
    EXPECT_TRUE(Controls("Controls2").interactable);
    // Alpha only hides a group. Whether it takes touches depends on blocksRaycasts, so the chosen
    // group needs both and the other one has to lose both, or unseen buttons would still catch
    // presses.
    EXPECT_TRUE(Controls("Controls2").blocksRaycasts);
    EXPECT_EQ(Controls("Controls1").alpha, 0.0f);
    EXPECT_FALSE(Controls("Controls1").blocksRaycasts);
    EXPECT_EQ(game().CurrentGameState, GameState::None);
    EXPECT_EQ(TextOf("ObjectiveText"), "Defeat every enemy");
    // Two separate text objects that read "0 / 3" side by side, which is why the slash belongs to
    // the first.
    EXPECT_EQ(TextOf("CurrentEnemies"), "0 /");
    EXPECT_EQ(TextOf("TotalEnemies"), "3");
}

TEST_F(GameControllerStartTest, FromLevelSelectionTheLevelsOwnCharacterPlays) {
    game().SessionStartScene = Scenes::LevelSelection;
    game().CurrentLevel = 2;
    game().CurrentPlayer = 2;
    // The session asks for character 2 and the level for another, so the result shows which one
    // wins. PlayerIndex counts from 0 while currentPlayer counts from 1: index 0 gives player 1.
    // The entry is levels[1] because CurrentLevel is 2.
    levels[1]["PrimaryPlayer"] = {{"PlayerIndex", 0}};
    auto& level = StartScene();
    EXPECT_EQ(level.currentPlayer, 1);
    EXPECT_EQ(level.StartPlayer, 1);
    EXPECT_EQ(level.StartLevel, 2);
    EXPECT_EQ(game().CurrentLevel, 2);
}

// No SessionStartScene is set, so StartLevel and ModeType come from the controller's own data. The
// mode is authored by its enum name and ends up in the game's session state, where the test reads
// it.
TEST_F(GameControllerStartTest, AProcessStartedHereUsesTheScenesOwnLevelAndMode) {
    controller["StartLevel"] = 2;
    controller["ModeType"] = "SurvivalMode";
    auto& level = StartScene();
    EXPECT_EQ(level.currentLevel, 2);
    EXPECT_EQ(game().CurrentGameMode, GameMode::SurvivalMode);
}

// The authored minutes and seconds with the text they should give. Seconds above 59 are not
// carried over into minutes, so 0 and 90 show as "00:90".
struct TimerCase {
    const char* name;
    int minutes;
    int seconds;
    const char* shown;
};

class TimerStartTest : public GameControllerStartTest, public testing::WithParamInterface<TimerCase> {};

TEST_P(TimerStartTest, TheTimerShowsTheAuthoredNumbersUntilTheFirstTick) {
    levels[0] = Level(3, GetParam().minutes, GetParam().seconds);
    // The first tick comes at once, in the first frame: before it, the authored numbers show.
    auto& level = StartScene();
    EXPECT_EQ(TextOf("TimerText"), GetParam().shown);
    // LevelTime is the whole time in seconds: 1 and 5 give 65, 0 and 90 give 90. No Step may come
    // between StartScene and these checks, because the first frame already takes a second off.
    EXPECT_EQ(level.LevelTime, GetParam().minutes * 60 + GetParam().seconds);
    EXPECT_TRUE(Active("GameTimer"));
}

// The name field becomes the end of the test's name, so it has to be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Levels, TimerStartTest,
                         testing::Values(TimerCase{"OneMinuteFive", 1, 5, "01:05"},
                                         TimerCase{"NinetySeconds", 0, 90, "00:90"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameControllerStartTest, AnUntimedLevelHidesTheTimerAndNeverTicks) {
    levels[0]["EnableTimer"] = false;
    auto& level = StartScene();
    // Three seconds would be enough for several ticks if the countdown ran, so an unchanged
    // LevelTime shows that it never started.
    StepSeconds(3);
    EXPECT_FALSE(Active("GameTimer"));
    EXPECT_EQ(level.LevelTime, 100) << "the authored time is kept";
}

TEST_F(GameControllerStartTest, WithTheBriefTheLevelWaitsPausedUntilItIsClosed) {
    controller["EnableBriefing"] = true;
    auto& level = StartScene();
    EXPECT_TRUE(Active("LevelBrief"));
    EXPECT_EQ(TextOf("BriefingText"), "Aim and fire");
    // The pause is a time scale of 0.01 rather than 0: scaled time creeps on at a hundredth of its
    // speed while the brief is open.
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.01f);
    EXPECT_EQ(game().CurrentGameState, GameState::GamePaused);

    level.HideLevelBrief();
    EXPECT_FALSE(Active("LevelBrief"));
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    // Closing the brief leaves GameResumed, whereas a level started without a brief stays at None,
    // as the first test checks.
    EXPECT_EQ(game().CurrentGameState, GameState::GameResumed);
}

TEST_F(GameControllerStartTest, SurvivalPlaysTheSurvivalLevelWithItsOwnObjectiveAndKeepsItsReasons) {
    game().SessionStartScene = Scenes::MainMenu;
    game().CurrentGameMode = GameMode::SurvivalMode;
    controller["EnableReason"] = true;
    survival["Minutes"] = 2;
    survival["Seconds"] = 0;
    // The outer braces make a list and the inner ones an object, so Objectives becomes an array
    // holding one object. With one pair fewer it would be a bare object.
    survival["Objectives"] = {{{"Instruction", "Survive the clock"}}};
    auto& level = StartScene();
    Step();
    EXPECT_TRUE(Active("ObjectivePanel"));
    EXPECT_EQ(TextOf("ObjectiveText"), "Survive the clock");
    EXPECT_FALSE(Active("Level1"));
    EXPECT_FALSE(Active("Level2"));
    EXPECT_TRUE(Active("Survival"));
    EXPECT_TRUE(level.EnableReason) << "a run shot down says why, as a level does";
    // 2 minutes are 120 seconds, and the one Step after the start has already brought the first
    // tick: 119.
    EXPECT_EQ(level.LevelTime, 119);
    EXPECT_FLOAT_EQ(GameObject::Find("Player1")->transform().position().x, 9.0f)
        << "survival places the character at its own spawn point";
}

TEST_F(GameControllerStartTest, SecondaryCharactersAndItemsTakeTheirPlaces) {
    extraObjects = {Marker("Crate"), Marker("CrateSpot", {4, 0, -3}), Marker("HelperSpot", {-3, 0, 1})};
    // Only the spots are given places of their own; the crate starts at the origin. Its later
    // position can therefore only come from CrateSpot.
    extraObjects[1]["rotation"] = {0, 90, 0};
    // The turn of 90 degrees is set on CrateSpot alone, so finding it on the crate shows that an
    // item takes its spawn point's rotation as well as its position.
    levels[0]["Items"] = json::array({{{"Item", "Crate"}, {"SpawnPoint", "CrateSpot"}}});
    SecondaryPlayers(*this, {{{"PlayerIndex", 1}, {"SpawnPoint", "HelperSpot"}}});
    auto& level = StartScene();
    const GameObject* crate = GameObject::Find("Crate");
    EXPECT_FLOAT_EQ(crate->transform().position().x, 4.0f);
    EXPECT_NEAR(crate->transform().eulerAngles().y, 90.0f, 0.01f);
    EXPECT_FLOAT_EQ(GameObject::Find("Player2")->transform().position().x, -3.0f);
    EXPECT_EQ(level.MainPlayer.Get(), GameObject::Find("Player1"))
        << "the secondary character only takes its place";
}

TEST_F(GameControllerStartTest, SwitchingToAMissingPlayerChangesNothing) {
    auto& level = StartScene();
    GameObject* main = level.MainPlayer.Get();
    // Announced before the call that logs it. The Contains check afterwards proves that the error
    // really came.
    log.ExpectError("Player at index-> 3 does not exist !");
    level.SwitchPlayer(3, true);
    EXPECT_TRUE(log.Contains("Player at index-> 3 does not exist !", platform::LogLevel::Error));
    EXPECT_EQ(level.MainPlayer.Get(), main);
    EXPECT_TRUE(main->activeSelf());
}

TEST_F(GameControllerStartTest, AnEmptyInstructionOnlyWarns) {
    levels[0]["Objectives"][0]["Instruction"] = "";
    auto& level = StartScene();
    // The text is matched as the controller spells it, so a change of wording there has to be
    // repeated here. Both numbers count from 1: levels[0] and its Objectives[0] are reported as 1
    // and 1.
    EXPECT_TRUE(log.Contains("Please write insctruction for Level->1 Objective->1 in the inspector !",
                             platform::LogLevel::Warning));
    // The objective still counts although its instruction is empty.
    EXPECT_EQ(level.TotalObjectives, 1);
    EXPECT_TRUE(Active("Level1"));
}

// One broken piece of authored data and the message it should cause. The edit is a plain function
// pointer, so the lambdas in the table cannot capture and reach the scene only through their
// argument.
struct StartErrorCase {
    const char* name;
    void (*edit)(ControllerFixture& scene);
    const char* message;
    platform::LogLevel level;
};

class StartErrorTest : public GameControllerStartTest, public testing::WithParamInterface<StartErrorCase> {};

TEST_P(StartErrorTest, TheProblemIsReportedAndTheSceneStillLoads) {
    GetParam().edit(*this);
    // Only errors are announced in advance; a warning such as SecondaryNone goes straight to the
    // Contains check.
    if (GetParam().level == platform::LogLevel::Error) log.ExpectError(GetParam().message);
    StartScene();
    Step(2);
    EXPECT_TRUE(log.Contains(GetParam().message, GetParam().level)) << GetParam().message;
}

using platform::LogLevel;
// Each row breaks one thing and leaves the rest of the fixture's data as it was. The numbers in
// the messages follow their source: StartLevel 7 and CurrentPlayer 3 are printed as given and
// count from 1, while a secondary PlayerIndex is printed as an index from 0.
INSTANTIATE_TEST_SUITE_P(
    AuthoredData, StartErrorTest,
    testing::Values(
        StartErrorCase{"NoLevels", [](ControllerFixture& s) { s.levels = json::array(); },
                       "You have not defined any levels in the editor!", LogLevel::Error},
        StartErrorCase{"LevelBeyondTheList", [](ControllerFixture& s) { s.controller["StartLevel"] = 7; },
                       "Level->7 has not been defined in the editor!", LogLevel::Error},
        StartErrorCase{"NoCharacters", [](ControllerFixture& s) { s.players = 0; },
                       "No Players have been assigned in the inspector !", LogLevel::Error},
        StartErrorCase{"ChosenCharacterMissing",
                       [](ControllerFixture&) {
                           // The choice of character lives in the session, not in the scene's
                           // JSON, so this row leaves its argument unused and goes through the
                           // static game().
                           ControllerFixture::game().SessionStartScene = Scenes::PlayerSelection;
                           ControllerFixture::game().CurrentPlayer = 3;
                       },
                       "Player->3 has not been assigned in the inspector !", LogLevel::Error},
        StartErrorCase{"SecondaryIsPrimary",
                       [](ControllerFixture& s) {
                           // Index 0 is the character that already plays as primary in this level,
                           // so the entry names the same one twice.
                           SecondaryPlayers(s, {{{"PlayerIndex", 0}}});
                       },
                       "Secondary player at Index->0 already specified as primary !", LogLevel::Error},
        StartErrorCase{"SecondaryMissing",
                       [](ControllerFixture& s) {
                           SecondaryPlayers(s, {{{"PlayerIndex", 5}}});
                       },
                       "Player at Index->5 has not been assigned in the inspector !", LogLevel::Error},
        StartErrorCase{"SecondaryNone", [](ControllerFixture& s) { SecondaryPlayers(s, json::array()); },
                       "You have not specified any secondary players for Level->1", LogLevel::Warning},
        StartErrorCase{"NoObjectives",
                       [](ControllerFixture& s) { s.levels[0]["Objectives"] = json::array(); },
                       "No Objectives have been defined in the inspector !", LogLevel::Error},
        StartErrorCase{"RewardsEnabledNoneDefined",
                       [](ControllerFixture& s) {
                           s.levels[0]["EnableRewards"] = true;
                           s.levels[0]["LevelRewards"] = json::array();
                       },
                       "No Rewards have been defined in the inspector !", LogLevel::Error}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace controller_testing
