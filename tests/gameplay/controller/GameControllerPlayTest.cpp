// Playing a level to its end: the kill objective, the count-down, the end routine, rewards, saved
// progress, pause and the ways out of the level.

#include <fstream>
#include <sstream>
#include <string_view>

#include <gtest/gtest.h>

#include "core/FadeSystem.h"
#include "core/SaveData.h"
#include "gameplay/controller/ControllerFixture.h"
#include "platform/object/EnumNames.h"
#include "platform/time/Time.h"

namespace controller_testing {
namespace {

using nlohmann::json;
using Tavrik::GameMode;
using Tavrik::GameState;
using Tavrik::SaveData;
using Tavrik::Scenes;

// Tests inside a fixture class find the inherited static by plain lookup, but the tables passed to
// INSTANTIATE_TEST_SUITE_P stand at namespace scope, where only this pointer gives them the short
// name. Its parameter type is still an initializer list, so braced bands work through it.
const auto Reward = &ControllerFixture::Reward;

/// Counts the authored calls that reach it.
class CallCounter final : public platform::Component {
public:
    // Registered under the operation name "Count", so a level's OnObjectiveComplete entry can
    // reach it through the scene data; the test then reads `calls` to see how often the entry ran.
    void Count() { ++calls; }
    int calls = 0;
};

// One string serves as both id and name, so the word used for a marker or a call target in the
// level's JSON is also the word that `Active` takes. Without components the object is just
// something to switch on and off.
json Entry(std::string_view id, json components = json::array()) {
    return {{"id", id}, {"name", id}, {"components", std::move(components)}};
}

// Adds readers for what a level leaves outside its controller: the save on disk, the scene about
// to load and the music. The parameterised suites below derive from it, so they share these
// helpers and the same scene.
class GameControllerPlayTest : public ControllerFixture {
protected:
    // Reads the save back from disk, so a value that was only changed in memory does not pass. A
    // missing or broken file gives a discarded value instead of a parse exception; indexing that
    // by key then throws and fails the test.
    json SavedFile() const {
        std::ifstream file(dataDir() / "SavedGame.json");
        std::stringstream text;
        text << file.rdbuf();
        return json::parse(text.str(), nullptr, false);
    }

    // The scene the fader has been told to load, or an empty string when there is no fader or no
    // scene has been set. It lets a test check where a button leads without waiting for the scene
    // change.
    static std::string PendingScene() {
        const auto* fader = Tavrik::FadeSystem::Instance();
        return fader != nullptr && fader->SceneName ? *fader->SceneName : std::string();
    }

    // The sound controller is used without a null check, so call this only once the scene has been
    // started.
    static bool MusicPlaying() {
        const auto* sound = Tavrik::TVK_SFXController::Instance();
        return sound->BGAudioSource->isPlaying();
    }
    /// The loop the music source plays; empty when it is silent.
    static std::string Music() {
        // Both checks matter: a source that has stopped can still hold its clip, so the clip's
        // name alone would not show that music is heard, and a source without a clip has no name
        // to give.
        const auto& music = *Tavrik::TVK_SFXController::Instance()->BGAudioSource;
        return music.isPlaying() && music.clip() ? music.clip()->Name() : std::string();
    }
};

// Follows one win along the clock. With a GameWinDelay of 2 s the panel is missing at 1.9 s and
// there at 2.1 s. At 3.1 s the game still runs at full scale, and at 3.65 s it rests: the win ad's
// turn comes 1 s after the panel and the rest 0.5 s after that, at about 3.5 s.
TEST_F(GameControllerPlayTest, TheThirdDefeatWinsThenPanelRewardsAndPauseFollowInTime) {
    controller["GameWinDelay"] = 2.0;
    levels[0]["EnableRewards"] = true;
    // The band covers 0 to 100, so the win pays 20 whatever time is left and the test does not
    // depend on how fast it plays.
    levels[0]["LevelRewards"] = json::array({Reward("Coins", {{0, 100, 20}})});
    auto& level = StartScene();
    Step();
    ASSERT_TRUE(MusicPlaying());

    Defeat(2);
    EXPECT_EQ(TextOf("CurrentEnemies"), "2 /");
    EXPECT_EQ(game().Objectives, 1) << "two of three defeats complete nothing";
    EXPECT_EQ(LastEffect(), "");

    Defeat(1);
    EXPECT_EQ(game().Objectives, 0);
    EXPECT_EQ(LastEffect(), "LevelComplete") << "the cue sounds at once";
    EXPECT_FALSE(MusicPlaying()) << "the music stops for the cue";
    EXPECT_TRUE(log.Contains("Reward # 0-> 20 Coins", platform::LogLevel::Info));
    EXPECT_EQ(TextOf("Reward0"), "20");
    EXPECT_EQ(SaveData::Instance()->Level, 2) << "the win raises the saved level at once";
    // Read from the file rather than from SaveData: the coins have to be added before the save is
    // written, or the file would hold the new level without them.
    EXPECT_EQ(SavedFile()["Coins"], 20) << "the save that raised the level holds the coins";

    StepSeconds(1.9);
    EXPECT_FALSE(Active("LevelComplete"));
    StepSeconds(0.2);
    EXPECT_TRUE(Active("LevelComplete")) << "the panel follows after GameWinDelay";
    EXPECT_TRUE(Active("RewardsPanel")) << "the coins show with the panel, not after the win's ad";

    StepSeconds(1.0);
    EXPECT_TRUE(Active("RewardsPanel"));
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    StepSeconds(0.55);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.01f) << "0.5 s later the game rests at the pause scale";

    // A fourth defeat against three enemies. The reward line is counted, not just looked for,
    // because paying twice would log it a second time.
    Defeat(1);
    EXPECT_EQ(log.Count("Reward # 0->"), 1) << "a defeat beyond the level's enemies completes nothing";
    EXPECT_FALSE(level.revivetimer);
}

TEST_F(GameControllerPlayTest, ObjectivesCompleteInOrderWithTheirMarkersAndActions) {
    // The component type and its operation must be registered before StartScene, since the scene
    // data refers to both by name.
    registry.Register<CallCounter>("CallCounter").Operation("Count", &CallCounter::Count);
    extraObjects = {Entry("Counter", {{{"type", "CallCounter"}}}), Entry("Door"), Entry("Ring")};
    // Replaces the single default objective with two. The first is completed by a direct report
    // and the second by the three defeats, so both ways of completing an objective are exercised,
    // and only one marker is shown at a time.
    levels[0]["Objectives"] = {
        {{"Instruction", "Reach the door"},
         {"ObjectiveMarker", "Door"},
         {"OnObjectiveComplete",
          {{{"target", "Counter"}, {"component", "CallCounter"}, {"operation", "Count"}}}}},
        {{"Instruction", "Defeat the enemies"}, {"ObjectiveMarker", "Ring"}}};
    auto& level = StartScene();
    Step();
    const auto& counter = *platform::Object::FindObjectOfType<CallCounter>();
    EXPECT_TRUE(Active("Door"));
    EXPECT_FALSE(Active("Ring"));
    EXPECT_EQ(TextOf("ObjectiveText"), "Reach the door");
    EXPECT_EQ(game().Objectives, 2);

    game().ObjectiveComplete();
    EXPECT_EQ(counter.calls, 1) << "the completed objective's actions run";
    EXPECT_FALSE(Active("Door"));
    EXPECT_TRUE(Active("Ring"));
    EXPECT_EQ(TextOf("ObjectiveText"), "Defeat the enemies");
    EXPECT_EQ(level.RemainingObjectives, 1);
    EXPECT_EQ(LastEffect(), "") << "the level goes on";

    Defeat(3);
    EXPECT_FALSE(Active("Ring")) << "the last marker goes with the win";
    EXPECT_EQ(LastEffect(), "LevelComplete");
    EXPECT_EQ(level.CompletedObjectives, 2);
    // The second objective has no actions of its own, so the counter must still read 1; a 2 would
    // mean the first objective's actions had run again with the win.
    EXPECT_EQ(counter.calls, 1);
}

// `saved` is the progress before the level, `played` the level that is won and `afterWin` the
// progress expected. Winning level 2 with 2 saved gives 3, while winning level 1 with 3 saved
// leaves 3, so replaying an early level neither lowers nor raises progress.
struct SavedLevelCase {
    const char* name;
    int saved;
    int played;
    int afterWin;
};

class SavedLevelTest : public GameControllerPlayTest, public testing::WithParamInterface<SavedLevelCase> {};

TEST_P(SavedLevelTest, OnlyWinningTheHighestLevelReachedRaisesIt) {
    // The order counts: the game is initialised first, then the saved level is set, and only then
    // is the scene loaded, because the controller starts its level during the load.
    game().InitializeGame();
    SaveData::Instance()->Level = GetParam().saved;
    controller["StartLevel"] = GetParam().played;
    StartScene();
    Step();
    Defeat(3);
    EXPECT_EQ(SaveData::Instance()->Level, GetParam().afterWin);
    EXPECT_EQ(SavedFile()["Level"], GetParam().afterWin) << "the progress is saved either way";
}

INSTANTIATE_TEST_SUITE_P(Levels, SavedLevelTest,
                         testing::Values(SavedLevelCase{"HighestLevel", 2, 2, 3},
                                         SavedLevelCase{"EarlierLevel", 3, 1, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameControllerPlayTest, TheLastPlayableLevelEndsOnGameCompleteAndLeadsBack) {
    controller["StartLevel"] = 3;
    auto& level = StartScene();
    Step();
    Defeat(3);
    Step();
    EXPECT_TRUE(Active("GameComplete"));
    EXPECT_FALSE(Active("LevelComplete"));

    // After the last level there is no level 4 to go to: the button leads to the level selection
    // and CurrentLevel stays at 3.
    level.LoadNextLevel();
    EXPECT_EQ(PendingScene(), "LevelSelection");
    EXPECT_EQ(game().CurrentLevel, 3);
    EXPECT_EQ(game().SessionStartScene, Scenes::LoadingScreen);
}

TEST_F(GameControllerPlayTest, TimeRunningOutLosesALevelWithItsReason) {
    controller["EnableReason"] = true;
    // Three enemies, no minutes and three seconds. No enemy is defeated, so the clock alone ends
    // the level just before the 3.1 s are over.
    levels[0] = Level(3, 0, 3);
    auto& level = StartScene();
    StepSeconds(3.1);
    EXPECT_EQ(game().CurrentGameState, GameState::GameLoose);
    EXPECT_EQ(level.LevelTime, 0);
    EXPECT_EQ(LastEffect(), "LevelFailed");
    EXPECT_TRUE(Active("ReasonPanel"));
    EXPECT_EQ(TextOf("ReasonText"), "Time is up");
    Step();
    EXPECT_TRUE(Active("LevelFailed")) << "without a rewarded video there is no revive offer";
    EXPECT_FALSE(Active("RewardedVidoePanel"));
}

TEST_F(GameControllerPlayTest, TimeRunningOutInSurvivalIsTheWin) {
    // Start scene and mode are both set before StartScene, as the controller reads its level
    // during the load; changing them afterwards would come too late for this run.
    game().SessionStartScene = Scenes::MainMenu;
    game().CurrentGameMode = GameMode::SurvivalMode;
    survival = Level(3, 0, 3);
    StartScene();
    StepSeconds(3.1);
    EXPECT_NE(game().CurrentGameState, GameState::GameLoose);
    EXPECT_EQ(LastEffect(), "LevelComplete");
    StepSeconds(1.1);
    EXPECT_TRUE(Active("GameComplete"));
    EXPECT_FALSE(Active("LevelComplete"));
    EXPECT_EQ(TextOf("GameCompleteTitle"), "You survived!");
}

TEST_F(GameControllerPlayTest, ASurvivalRunCountsPaysAndSavesAsTheSurvivalLevelNotTheSelectedOne) {
    game().SessionStartScene = Scenes::MainMenu;
    game().CurrentGameMode = GameMode::SurvivalMode;
    levels[0] = Level(1);  // the selected level: one enemy, which the first kill of the run would match
    levels[0]["EnableRewards"] = true;
    levels[0]["LevelRewards"] = json::array({Reward("Coins", {{0, 100, 5}})});
    survival = Level(3, 1, 0);
    survival["EnableRewards"] = true;
    // Three of three guards is 100 percent, which falls in the band from 50 to 100 and pays 70.
    // The selected level's record would have paid 5, so the amount shows which record was used.
    survival["LevelRewards"] = json::array({Reward("Coins", {{0, 49, 40}, {50, 100, 70}})});
    StartScene();
    Step();
    Defeat(1);
    EXPECT_EQ(TextOf("TotalEnemies"), "3");
    EXPECT_EQ(game().Objectives, 1) << "one of the survival level's three guards completes nothing";
    Defeat(2);
    EXPECT_EQ(game().Objectives, 0);
    EXPECT_EQ(SaveData::Instance()->Coins, 70) << "paid by the survival level's bands, every guard defeated";
    EXPECT_EQ(SaveData::Instance()->Level, 1) << "a survival run unlocks no level";
    EXPECT_EQ(SavedFile()["Coins"], 70) << "its coins are saved all the same";
}

// A run is won only when its clock has run out: paid by the time left, it could only ever earn the lowest
// band. It pays by the share of its guards defeated.
TEST_F(GameControllerPlayTest, ASurvivalRunSurvivedPaysByTheGuardsDefeated) {
    // No guard of three is 0 percent and pays 50. Two of three is about 66 percent, inside 40 to
    // 69, and pays 100. The second case is the telling one: with the clock at zero, a payment by
    // time left would give 50 there too.
    const struct {
        int defeated;  // of 3
        int paid;
    } cases[] = {{0, 50}, {2, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.defeated);
        game().SessionStartScene = Scenes::MainMenu;
        game().CurrentGameMode = GameMode::SurvivalMode;
        survival = Level(3, 0, 3);
        survival["EnableRewards"] = true;
        survival["LevelRewards"] =
            json::array({Reward("Coins", {{0, 39, 50}, {40, 69, 100}, {70, 100, 150}})});
        StartScene();
        Step();
        // Coins carry over from one case to the next, so each case compares the gain and not the
        // total.
        const int before = SaveData::Instance()->Coins;
        Defeat(c.defeated);
        StepSeconds(3.1);
        ASSERT_NE(game().CurrentGameState, GameState::GameLoose);
        EXPECT_EQ(SaveData::Instance()->Coins - before, c.paid);
    }
}

TEST_F(GameControllerPlayTest, ASurvivalLossAlsoEndsOnGameComplete) {
    controller["EnableReason"] = true;
    game().SessionStartScene = Scenes::MainMenu;
    game().CurrentGameMode = GameMode::SurvivalMode;
    survival["EnableRewards"] = true;
    survival["LevelRewards"] = json::array({Reward("Coins", {{0, 100, 40}})});
    StartScene();
    Step();
    game().GameLoose(0);
    // Looks at each frame instead of only at the end, because a failed panel that came up briefly
    // and was then replaced would otherwise go unnoticed.
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        EXPECT_FALSE(Active("LevelFailed")) << "a survival run has one end panel, in frame " << frame;
    }
    EXPECT_TRUE(Active("GameComplete"))
        << "a survival run ends on the game-complete panel whatever its outcome";
    EXPECT_EQ(TextOf("GameCompleteTitle"), "Shot down") << "it says how the run ended";
    EXPECT_TRUE(Active("ReasonPanel")) << "and why, where a paid run shows its coins";
    StepSeconds(2.0);
    // The survival level does have a reward band covering the whole range, so the missing panel
    // comes from the loss and not from a level without rewards.
    EXPECT_FALSE(Active("RewardsPanel")) << "a lost run paid nothing";
}

// Time-outs and empty health bars are both reported as reason 0; the panel says which it was, from the
// clock, and a reason without a cause still shows as reported.
TEST_F(GameControllerPlayTest, TheReasonPanelSaysWhetherTimeOrHealthEndedTheLevel) {
    controller["EnableReason"] = true;
    controller["Reasons"] = {{{"Icon", "UI/Clock"}, {"Reason", "Out of time"}, {"Cause", "Time"}},
                             {{"Icon", "UI/Heart"}, {"Reason", "Out of health"}, {"Cause", "Health"}},
                             {{"Icon", "UI/Lock"}, {"Reason", "Caught"}}};
    // In the first case the clock reports its own loss. The second reports 0 with time left and
    // must show the Health entry, although that stands at index 1, so the index alone does not
    // decide. The third reports 2, an entry without a cause, which is shown just as reported.
    const struct {
        const char* name;
        int seconds;     // of the level's clock
        double playFor;  // before the loss
        int reported;    // -1: the clock's own loss
        const char* shown;
    } cases[] = {{"time up", 2, 2.1, -1, "Out of time"},
                 {"shot down with time left", 60, 1.0, 0, "Out of health"},
                 {"a reason of its own", 60, 1.0, 2, "Caught"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        levels[0] = Level(3, 0, c.seconds);
        StartScene();
        StepSeconds(c.playFor);
        if (c.reported >= 0) game().GameLoose(c.reported);
        ASSERT_EQ(game().CurrentGameState, GameState::GameLoose);
        Step();
        EXPECT_EQ(TextOf("ReasonText"), c.shown);
    }
}

TEST_F(GameControllerPlayTest, TheLastFifteenSecondsCountDownInRedAndZeroIsSilent) {
    levels[0] = Level(3, 0, 17);
    StartScene();
    const auto& effects = *Tavrik::TVK_SFXController::Instance()->SFXAudioSource;
    const auto* timer = platform::GameObject::Find("TimerText")->GetComponent<platform::Text>();
    // The same clip is played again and again, so its name cannot tell one cue from the next. A
    // change of the source's voice marks a new sound, and the name then sorts out the count-down
    // from other effects. Cues at 15 down to 1 make 15; one more at 0 would make 16.
    int cues = 0;
    platform::AudioVoice last = effects.voice();
    bool redBeforeTheLastFifteen = false;
    // Sized for 60 frames a second: 18 s covers the 17 s clock and the loss at its end.
    for (int frame = 0; frame < 60 * 18; ++frame) {
        Step();
        const int left = Tavrik::TVK_GameController::Instance()->LevelTime;
        if (left > 15 && timer->color.g == 0.0f) redBeforeTheLastFifteen = true;
        if (effects.voice() != last && LastEffect() == "CountDown") ++cues;
        last = effects.voice();
    }
    EXPECT_EQ(cues, 15);
    EXPECT_FALSE(redBeforeTheLastFifteen);
    EXPECT_EQ(timer->color, (platform::Color{1, 0, 0, 1}));
    EXPECT_EQ(LastEffect(), "LevelFailed") << "at 0 the loss sounds, not the count-down";
}

TEST_F(GameControllerPlayTest, APausedTimerStaysWhereItWas) {
    auto& level = StartScene();
    StepSeconds(2);
    level.PauseGame();
    EXPECT_TRUE(Active("PauseScreen"));
    EXPECT_EQ(game().CurrentGameState, GameState::GamePaused);
    // The wait has to be long for the check to mean something. At a scale of 0.01, 60 s would be
    // only 0.6 s of game time, too short for a one-second tick, and the timer would stand still
    // even if pausing did not hold it.
    const int left = level.LevelTime;
    StepSeconds(300);  // three seconds of game time at the pause scale: ticks arrive and skip
    EXPECT_EQ(level.LevelTime, left);

    level.ResumeGame();
    EXPECT_FALSE(Active("PauseScreen"));
    StepSeconds(2);
    EXPECT_LT(level.LevelTime, left);
}

// With a level of 100 s, the seconds left are also the percentage that the bands are compared
// with. `amounts` holds one expected payment for each reward entry, in the same order as
// `rewards`.
struct BandCase {
    const char* name;
    int left;  ///< of 100 s
    json rewards;
    std::vector<int> amounts;
};

class RewardBandTest : public GameControllerPlayTest, public testing::WithParamInterface<BandCase> {};

TEST_P(RewardBandTest, TheLastBandHoldingTheShareOfTimeLeftPays) {
    levels[0] = Level(3, 1, 40);
    levels[0]["EnableRewards"] = true;
    levels[0]["LevelRewards"] = GetParam().rewards;
    auto& level = StartScene();
    // The clock is set by hand and no frame is stepped before the calculation, so the share is
    // exact and does not hang on tick timing.
    level.LevelTime = GetParam().left;
    for (std::size_t i = 0; i < GetParam().amounts.size(); ++i)
        EXPECT_EQ(level.CalculateRewardAmount(static_cast<std::int32_t>(i)), GetParam().amounts[i])
            << "entry " << i;
}

// Both ends of a band belong to it: 50 matches a band of 50 to 50 while 49 does not, and 100 still
// matches 0 to 100. At 45 the bands 0 to 50 and 40 to 100 both match, and the later one pays 8.
// Entries are judged separately, so in one case the first pays 5 and the second 0.
INSTANTIATE_TEST_SUITE_P(
    Bands, RewardBandTest,
    testing::Values(
        BandCase{"FortyPercentInTheMiddleBand",
                 40,
                 json::array({Reward("Coins", {{0, 30, 10}, {31, 60, 20}, {61, 100, 30}})}),
                 {20}},
        BandCase{"OverlappingBandsTheLastMatchWins",
                 45,
                 json::array({Reward("Coins", {{0, 50, 5}, {40, 100, 8}})}),
                 {8}},
        BandCase{"NoMatchingBandPaysNothing",
                 45,
                 json::array({Reward("Coins", {{0, 50, 5}}), Reward("Other", {{0, 10, 3}})}),
                 {5, 0}},
        BandCase{"ABandOfOnePointPaysOnlyThere", 50, json::array({Reward("Coins", {{50, 50, 7}})}), {7}},
        BandCase{"ABandOfOnePointMissesBeside", 49, json::array({Reward("Coins", {{50, 50, 7}})}), {0}},
        BandCase{"TheWholeRangeIncludesBothEnds", 100, json::array({Reward("Coins", {{0, 100, 9}})}), {9}}),
    [](const auto& info) { return std::string(info.param.name); });

// Both entries pay by the same rule and appear in their own text, but only the "Coins" amount
// reaches the save: 4, not 10.
TEST_F(GameControllerPlayTest, OtherRewardsAreShownButNotStored) {
    levels[0]["EnableRewards"] = true;
    levels[0]["LevelRewards"] = json::array({Reward("Coins", {{0, 100, 4}}), Reward("Other", {{0, 100, 6}})});
    StartScene();
    Step();
    Defeat(3);
    EXPECT_EQ(TextOf("Reward0"), "4");
    EXPECT_EQ(TextOf("Reward1"), "6");
    EXPECT_EQ(SaveData::Instance()->Coins, 4);
    EXPECT_TRUE(log.Contains("Reward # 1-> 6 Other"));
}

// Both late reports go through the game manager, as a real loss or objective would. Each must be
// dropped with its own log line, hence the count of 2.
TEST_F(GameControllerPlayTest, AnEndedLevelIgnoresLaterReports) {
    auto& level = StartScene();
    Step();
    Defeat(3);
    game().GameLoose(0);
    game().ObjectiveComplete();
    EXPECT_NE(game().CurrentGameState, GameState::GameLoose) << "a loss after the win is dropped";
    EXPECT_EQ(level.CompletedObjectives, 1);
    EXPECT_EQ(log.Count("ignored, the level has already ended"), 2);
}

// The second loss report only logs a warning. The defeats that follow must not turn the loss into
// a win, which shows in the state staying GameLoose and the saved level staying 1.
TEST_F(GameControllerPlayTest, ALostLevelIgnoresObjectiveReports) {
    auto& level = StartScene();
    Step();
    game().GameLoose(0);
    game().GameLoose(0);
    EXPECT_TRUE(log.Contains("Game loose is being called multiple times !", platform::LogLevel::Warning));
    Defeat(3);
    EXPECT_EQ(game().CurrentGameState, GameState::GameLoose);
    EXPECT_EQ(SaveData::Instance()->Level, 1) << "a lost level cannot be won afterwards";
    EXPECT_EQ(level.CompletedObjectives, 1);
}

TEST_F(GameControllerPlayTest, AMissingReasonIsReportedAndTheLossGoesOn) {
    controller["EnableReason"] = true;
    StartScene();
    Step();
    // The error is announced to the log before the loss that causes it. Index 4 has no entry among
    // the reasons, so the reason panel stays hidden while the failed panel still comes up.
    log.ExpectError("Game over reason for index 4 does not exist !");
    game().GameLoose(4);
    Step();
    EXPECT_TRUE(log.Contains("Game over reason for index 4 does not exist !", platform::LogLevel::Error));
    EXPECT_FALSE(Active("ReasonPanel"));
    EXPECT_TRUE(Active("LevelFailed"));
}

// The base settings define no ad placements. The win ad's turn, about 1 s after the panel, then
// only leaves a notice at Info level, and by 1.7 s the game has come to rest at the pause scale as
// it does with an ad.
TEST_F(GameControllerPlayTest, AWinWithoutPlacementsWarnsAndGoesOn) {
    StartScene();
    Step();
    Defeat(3);
    StepSeconds(1.1);
    EXPECT_TRUE(
        log.Contains("Placement not defined for LevelComplete in TVKSettings !", platform::LogLevel::Info));
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.01f);
}

// `press` is a pointer to a controller method, so one test body can act for each button in the
// table.
struct NavigationCase {
    const char* name;
    void (Tavrik::TVK_GameController::*press)();
    bool loadingScreen;
    bool survival;
    const char* faded;       ///< the scene the fader loads
    Scenes nextSceneToLoad;  ///< what the loading screen then loads
    int currentLevel;
};

class NavigationTest : public GameControllerPlayTest, public testing::WithParamInterface<NavigationCase> {};

TEST_P(NavigationTest, EachButtonLeavesForItsScene) {
    const NavigationCase& c = GetParam();
    controller["EnableLoadingScreen"] = c.loadingScreen;
    if (c.survival) {
        game().SessionStartScene = Scenes::MainMenu;
        game().CurrentGameMode = GameMode::SurvivalMode;
    }
    auto& level = StartScene();
    Step();
    // Pausing first makes the later check of the time scale meaningful: the scale is down at 0.01
    // when the button is pressed, so leaving has to bring it back to 1.
    level.PauseGame();
    (level.*c.press)();
    EXPECT_EQ(PendingScene(), c.faded);
    EXPECT_EQ(game().NextSceneToLoad, c.nextSceneToLoad);
    EXPECT_EQ(game().CurrentLevel, c.currentLevel);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f) << "the next scene starts at the play scale";
    EXPECT_EQ(LastEffect(), "ButtonPressed");
}

using Controller = Tavrik::TVK_GameController;
// With the loading screen on, the fader goes to "LoadingScreen" and the real target is left in
// NextSceneToLoad; without it, the fader goes straight to the target. Only moving on from a normal
// level changes CurrentLevel, from 1 to 2; after a survival run it stays at 1.
INSTANTIATE_TEST_SUITE_P(
    Buttons, NavigationTest,
    testing::Values(NavigationCase{"RestartReloadsTheScene", &Controller::LoadCurrentLevel, false, false,
                                   "GamePlay", Scenes::SplashScreen, 1},
                    NavigationCase{"RestartThroughTheLoadingScreen", &Controller::LoadCurrentLevel, true,
                                   false, "LoadingScreen", Scenes::GamePlay, 1},
                    NavigationCase{"NextLevelThroughTheLoadingScreen", &Controller::LoadNextLevel, true,
                                   false, "LoadingScreen", Scenes::GamePlay, 2},
                    NavigationCase{"NextAfterSurvivalGoesBack", &Controller::LoadNextLevel, false, true,
                                   "LevelSelection", Scenes::SplashScreen, 1},
                    NavigationCase{"BackThroughTheLoadingScreen", &Controller::LoadPreviousLevel, true, false,
                                   "LoadingScreen", Scenes::LevelSelection, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// If the later presses counted, the second would raise the level to 3 and the third would send the
// fader to the level selection. Level 2 and "GamePlay" show that only the first one took effect.
TEST_F(GameControllerPlayTest, ASecondNavigationPressIsIgnored) {
    auto& level = StartScene();
    Step();
    level.LoadNextLevel();
    level.LoadNextLevel();
    level.LoadPreviousLevel();
    EXPECT_EQ(game().CurrentLevel, 2);
    EXPECT_EQ(PendingScene(), "GamePlay");
}

TEST_F(GameControllerPlayTest, LeavingDuringTheEndRoutineStopsItWhereItIs) {
    controller["GameWinDelay"] = 0.2;
    controller["EnableLoadingScreen"] = true;
    auto& level = StartScene();
    Step();
    Defeat(3);
    level.LoadCurrentLevel();
    EXPECT_EQ(game().NextSceneToLoad, Scenes::GamePlay);
    EXPECT_EQ(PendingScene(), "LoadingScreen");
    // Longer than the 0.2 s win delay, so a routine still running would have shown its panel by
    // now, yet short enough that the old scene is still there to be looked at.
    StepSeconds(0.35);  // the fader is still covering the screen
    EXPECT_FALSE(Active("LevelComplete")) << "the stopped routine never shows its panel";
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
}

// A level plays the gameplay music: the one the loading screen has switched to, or, entered straight from
// a menu, the menu music fading over to it.
TEST_F(GameControllerPlayTest, ALevelPlaysTheGamePlayMusic) {
    // The first pass starts with the right music already playing and the second needs a change.
    // The loop is set after the load but before the first frame, and the 1.2 s give the fade time
    // to finish.
    for (const Tavrik::SoundType before : {Tavrik::SoundType::GamePlayMusic, Tavrik::SoundType::MenusMusic}) {
        StartScene();
        Tavrik::TVK_SFXController::Instance()->PlayMusicLoop(before);
        Step();
        StepSeconds(1.2);
        EXPECT_EQ(Music(), "GamePlayMusic") << "after " << platform::EnumName(before);
    }
}

TEST_F(GameControllerPlayTest, LeavingAPausedLevelStopsItsMusicForTheNextScreenToStartItsOwn) {
    auto& level = StartScene();
    Step();
    level.PauseGame();
    level.LoadPreviousLevel();
    auto& sound = *Tavrik::TVK_SFXController::Instance();
    // No frame is stepped after leaving, so the music has to stop within the call itself. The menu
    // loop requested next is then heard at once instead of waiting for a fade at the paused time
    // scale.
    EXPECT_EQ(Music(), "");
    sound.PlayMusicLoop(Tavrik::SoundType::MenusMusic);
    EXPECT_EQ(Music(), "MenusMusic") << "the menu the level returns to has its music";
}

}  // namespace
}  // namespace controller_testing
