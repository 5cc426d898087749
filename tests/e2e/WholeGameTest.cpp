// The whole game from a fresh install, played headless by one input script as `ricochet --headless
// --input tests/e2e/scripts/whole-game.txt` plays it: through the menus to three wins of level 1, on to
// level 2 and back, a character bought in the player selection, and a survival run revived once. With
// the publisher's server up, so the start-up sync and the house ads take part, answering at once and on
// a phone's slow network; and with it down, when the game plays on its shipped settings. Either way its
// full-screen ads are paced: at most one a minute, none over a win panel before its coins nor over a
// revive offer. Then a start-up whose replies all come too late.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "AuthorsServer.h"
#include "Game.h"
#include "core/FadeSystem.h"
#include "core/TVK_SaveSystem.h"
#include "gameplay/controller/TVK_GameController.h"
#include "menus/TVK_SFXController.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"
#include "platform/net/ServerAddress.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/object/Template.h"
#include "platform/time/Time.h"
#include "platform/ui/UiImage.h"
#include "support/EngineFixture.h"

namespace e2e {
namespace {

using namespace platform;
using VantrelInteractive::Tavrik::FadeSystem;

/// A line first logged within these seconds of the run.
struct Milestone {
    std::string line;
    double notBefore;
    double by;
};

struct RunCase {
    const char* name;
    bool serverUp;
    int latencyMs;
    /// Lines only this run logs: what the server, or its absence, makes of the start.
    std::vector<std::string> logged;
    std::vector<std::string> notLogged;
    std::vector<Milestone> milestones = {};
    /// The player's taps, for the runs that do not play the whole-game script.
    const char* input = "";
};

std::ostream& operator<<(std::ostream& out, const RunCase& c) {
    return out << c.name;
}

/// A full-screen ad as the player met it: when (real seconds since the start), what, and over what.
struct FullScreenAd {
    double at;
    std::string line;
    bool rewarded;
    /// A win panel whose coins had not shown yet.
    bool overWinPanelBeforeItsCoins;
    bool overReviveOffer;
};

std::ostream& operator<<(std::ostream& out, const FullScreenAd& ad) {
    return out << ad.at << " s: " << ad.line;
}

bool Active(const Ref<GameObject>& panel) {
    return panel && panel->activeInHierarchy();
}

/// The network interstitials, house interstitials and rewarded videos a line reports the start of.
std::optional<bool> StartsAFullScreenAd(const std::string& line) {
    if (line.find("(INTERSTITIAL) Showing") != std::string::npos) return false;
    if (line.find("VantrelAds [INTERSTITIAL] : Displayed") != std::string::npos) return false;
    if (line.find("(REWARDED VIDEO) Showing") != std::string::npos) return true;
    return std::nullopt;
}

class WholeGameTest : public testing_support::EngineFixture, public testing::WithParamInterface<RunCase> {
protected:
    WholeGameTest() : EngineFixture(GameAssets()) {
        app::RegisterAllComponents(registry);
        app::StartServices(engine());
        // Nothing listens on port 1: every request of the down run is refused at once.
        std::string address = "http://127.0.0.1:1";
        if (GetParam().serverUp) {
            EXPECT_GT(server_.Listen("127.0.0.1", 0), 0);
            address = server_.Address();
        }
        ServerAddress::SetBase(address);
        ServerAddress::SetRegion(address + authors_server::AuthorsServer::kRegionPath);
        engine().SetNetLatency(std::chrono::milliseconds(GetParam().latencyMs));
    }
    ~WholeGameTest() override { server_.Stop(); }

    /// Plays the script from the splash screen to a second past its last frame; the scenes it went
    /// through, once per visit. A scene that appears while the fader does not cover the screen fails.
    std::vector<std::string> Play() {
        auto loaded = InputScript::Load(std::filesystem::path(RICOCHET_SOURCE_DIR) /
                                        "tests/e2e/scripts/whole-game.txt");
        EXPECT_TRUE(loaded.script) << loaded.error;
        if (!loaded.script) return {};
        const std::uint64_t frames = loaded.script->lastFrame() + 60;
        engine().Service<InputSystem>().Play(std::move(*loaded.script));
        return Run(frames);
    }

    /// Runs the game from the splash screen for this many frames, the player tapping as the case's
    /// input says; the scenes it went through.
    std::vector<std::string> RunWithCaseInput(std::uint64_t frames) {
        auto parsed = InputScript::Parse(GetParam().input);
        EXPECT_TRUE(parsed.script) << parsed.error;
        if (parsed.script) engine().Service<InputSystem>().Play(std::move(*parsed.script));
        return Run(frames);
    }

    /// Runs the game from the splash screen for this many frames; the scenes it went through.
    std::vector<std::string> Run(std::uint64_t frames) {
        engine().LoadSceneNow(*Template::Read(assetsDir() / "Scenes/SplashScreen.json", "SplashScreen"),
                              "SplashScreen");
        std::vector<std::string> visited{"SplashScreen"};
        for (std::uint64_t frame = 1; frame <= frames; ++frame) {
            Step();
            linesByFrame_.push_back(log.Lines().size());
            NoteFullScreenAds();
            const std::string& scene = SceneManager::GetActiveScene().name;
            if (scene == visited.back()) continue;
            visited.push_back(scene);
            EXPECT_GE(Cover(), 0.99f) << scene << " appeared uncovered in frame " << frame;
        }
        return visited;
    }

    /// What the frame just stepped started, with the panels it covers as the frame ends.
    void NoteFullScreenAds() {
        const auto& lines = log.Lines();
        for (; linesSeen_ < lines.size(); ++linesSeen_) {
            const auto rewarded = StartsAFullScreenAd(lines[linesSeen_].text);
            if (!rewarded) continue;
            using VantrelInteractive::Tavrik::TVK_GameController;
            const TVK_GameController* level = TVK_GameController::Instance();
            const bool winPanel = level != nullptr && (Active(level->Interface.LevelComplete) ||
                                                       Active(level->Interface.GameComplete));
            ads.push_back({Time::realtimeSinceStartup(), lines[linesSeen_].text, *rewarded,
                           winPanel && !Active(level->Interface.RewardsPanel),
                           level != nullptr && Active(level->Interface.RewardedVidoePanel)});
        }
    }

    /// When in the run a line with the fragment was first logged, in seconds; none when it never was.
    std::optional<double> FirstLogged(std::string_view fragment) const {
        const auto& lines = log.Lines();
        const auto line = std::ranges::find_if(
            lines, [&](const auto& l) { return l.text.find(fragment) != std::string::npos; });
        if (line == lines.end()) return std::nullopt;
        const auto index = static_cast<std::size_t>(line - lines.begin());
        const auto frame = std::ranges::upper_bound(linesByFrame_, index) - linesByFrame_.begin() + 1;
        return static_cast<double>(frame) * kFrame;
    }

    void ExpectMilestones() const {
        for (const Milestone& m : GetParam().milestones) {
            const std::optional<double> at = FirstLogged(m.line);
            ASSERT_TRUE(at) << m.line;
            EXPECT_GE(*at, m.notBefore) << m.line;
            EXPECT_LE(*at, m.by) << m.line;
        }
    }

    void ExpectCaseLines() const {
        for (const std::string& line : GetParam().logged) EXPECT_TRUE(log.Contains(line)) << line;
        for (const std::string& line : GetParam().notLogged) EXPECT_FALSE(log.Contains(line)) << line;
    }

    static float Cover() {
        FadeSystem* fader = FadeSystem::Instance();
        return fader ? fader->gameObject()->GetComponentInChildren<UiImage>()->color.a : 0.0f;
    }
    nlohmann::json SavedFile() const {
        std::ifstream file(dataDir() / "SavedGame.json");
        return nlohmann::json::parse(file, nullptr, false);
    }

    std::vector<FullScreenAd> ads;

private:
    std::size_t linesSeen_ = 0;
    std::vector<std::size_t> linesByFrame_;  ///< how many lines were logged by the end of each frame
    authors_server::AuthorsServer server_{GameAssets() / "server", [](const std::string&) {}};
};

TEST_P(WholeGameTest, ThreeWinsBuyACharacterAndASurvivalRunIsRevivedOnce) {
    const std::vector<std::string> expected{
        "SplashScreen",    "MainMenu",        "LevelSelection", "MainMenu",      "LevelSelection",
        "PlayerSelection", "LoadingScreen",   "GamePlay",       "LoadingScreen", "GamePlay",
        "LoadingScreen",   "GamePlay",        "LoadingScreen",  "GamePlay",      "LoadingScreen",
        "LevelSelection",  "PlayerSelection", "LevelSelection", "MainMenu",      "LevelSelection",
        "MainMenu",        "GamePlay",        "LoadingScreen",  "LevelSelection"};
    EXPECT_EQ(Play(), expected);
    ExpectMilestones();
    EXPECT_FALSE(log.Contains("aborted")) << "no reply is cut off by a screen change";

    EXPECT_EQ(log.Count("Reward # 0-> 50 Coins"), 3) << "three quick wins of level 1";
    EXPECT_EQ(log.Count("GameAnalytics: Level Win -> Level : 1"), 3);
    EXPECT_TRUE(log.Contains("Alert 'Player Unlocked' opened"));
    EXPECT_EQ(log.Count("Checking Rewarded Video availability for placement: LevelFailed"), 2)
        << "the survival run is lost twice";
    EXPECT_EQ(log.Count("Rewarded Video was completed"), 1) << "and revived in between";
    EXPECT_TRUE(VantrelInteractive::Tavrik::TVK_SFXController::Instance()->PlaysMusic(
        VantrelInteractive::Tavrik::SoundType::MenusMusic))
        << "back in the menus, their music plays";
    ExpectCaseLines();

    const nlohmann::json saved = SavedFile();
    EXPECT_EQ(saved["Level"], 2) << "level 1 won, level 2 unlocked";
    EXPECT_EQ(saved["Coins"], 0) << "150 coins won, all spent on Onyx";
    std::vector<bool> unlocked;
    for (const nlohmann::json& player : saved["PlayersData"]) unlocked.push_back(player["isUnlocked"]);
    EXPECT_EQ(unlocked, (std::vector<bool>{true, false, true}));
    VantrelInteractive::Tavrik::TVK_SaveSystem::LoadProgress();
    EXPECT_FALSE(log.Contains("Save file modification detected")) << "the file's digest holds";

    // At most one full-screen ad a minute: an interstitial comes a minute or more after the last
    // full-screen ad of any kind; a rewarded video comes whenever the player asks for it.
    int interstitials = 0;
    for (std::size_t i = 0; i < ads.size(); ++i) {
        if (ads[i].rewarded) continue;
        ++interstitials;
        EXPECT_FALSE(ads[i].overWinPanelBeforeItsCoins) << ads[i];
        EXPECT_FALSE(ads[i].overReviveOffer) << ads[i];
        if (i > 0) {
            EXPECT_GE(ads[i].at - ads[i - 1].at, 60.0) << ads[i];
        }
    }
    EXPECT_GE(interstitials, 1) << "paced, not switched off";
    RecordProperty("Interstitials", interstitials);
    RecordProperty("FullScreenAds", static_cast<int>(ads.size()));
}

// The player selection's ad, a house ad or its network fallback, waits its turn: an earlier ad came first.
const std::string kPlayerSelectionPaced =
    "Pacing: no full-screen ad at PlayerSelection: MinimumInterval of all full-screen ads";

INSTANTIATE_TEST_SUITE_P(
    Server, WholeGameTest,
    testing::Values(
        RunCase{
            "Up",
            true,
            0,
            {"Tavrik: Project network data fetched from server for Project ID: 1001 - Platform: Google",
             "VantrelAds [ICON] : Displayed", "VantrelAds [VIDEO] : Displayed", kPlayerSelectionPaced},
            {"Web request POST", "Show Advertisement Called ----------> Placement Name : PlayerSelection"},
            {{"Coinvale: Initializing Coinvale!", 0.0, 0.1}, {"VantrelAds [ICON] : Displayed", 0.0, 3.5}}},
        // A phone's slow network: every reply 5 s after its request. The project reply comes after the
        // splash has left, the mediation starts 5 s later with the region's reply, and the house ads
        // show once their eight requests are in. The first menu is left before the start; the second,
        // entered before it too, gets its banner when the mediation starts.
        RunCase{"UpAt5s",
                true,
                5000,
                {"Tavrik: Project network data fetched from server for Project ID: 1001 - Platform: Google",
                 "VantrelAds [ICON] : Displayed"},
                {"Web request POST"},
                {{"Scene 'MainMenu' loaded", 3.0, 3.5},
                 {"Tavrik: Project record fetched from server", 5.0, 5.1},
                 {"Coinvale: Initializing Coinvale!", 10.0, 10.1},
                 {"Tavrik: Project ad placements fetched from server", 10.0, 10.1},
                 {"Coinvale: (BANNER) Showing ADMOBBANNER at MainMenu", 10.0, 10.1},
                 {"VantrelAds [", 50.0, 60.0}}},
        RunCase{"Down",
                false,
                0,
                {"Web request POST http://127.0.0.1:1/tvk/fetchproject.php failed", kPlayerSelectionPaced},
                {"VantrelAds ["}}),
    [](const testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

class StartUpTest : public WholeGameTest {};

// Replies that would come after the 30 s time-out: each request fails at its time-out in simulated
// time, and the game on its shipped settings goes on under the menu the whole while.
TEST_P(StartUpTest, RepliesPastTheTimeOutEndInTheTimeOutAndTheMediationStillStarts) {
    const std::vector<std::string> visits = Run(95 * 60);
    EXPECT_EQ(visits, (std::vector<std::string>{"SplashScreen", "MainMenu"}));
    ExpectMilestones();
    EXPECT_FALSE(log.Contains("aborted"));
    EXPECT_FALSE(log.Contains("Project ad placements")) << "no follow-up after a failed project request";
    EXPECT_FALSE(log.Contains("VantrelAds ["));
}

INSTANTIATE_TEST_SUITE_P(
    Server, StartUpTest,
    testing::Values(RunCase{
        "At40s",
        true,
        40'000,
        {},
        {},
        {{"fetchproject.php failed: Operation timed out after 30000 milliseconds", 30.0, 30.1},
         {"Tavrik: Operation timed out after 30000 milliseconds", 30.0, 30.1},
         {"Region Status : Validate EEA region status via Google service error: Operation timed out", 60.0,
          60.1},
         {"Coinvale: Initializing Coinvale!", 60.0, 60.1},
         {"fetchcpproject.php failed: Operation timed out after 30000 milliseconds", 90.0, 90.1}}}),
    [](const testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

class FirstMenuTest : public WholeGameTest {};

// On a phone's slow network the player meets the first main menu before the mediation has started
// (10 s in): what the menu asked for meanwhile shows once the mediation can show it, the banner when
// it starts and the house cards when their eight requests are in (50 s), if the player is still on
// that menu, and never on a screen left before. A full-screen ad asked for too early never comes late.
// Every visit reaches analytics all the same, in order.
TEST_P(FirstMenuTest, WhatAScreenAskedForBeforeTheStartShowsOnceItCanWhileTheScreenShows) {
    const std::vector<std::string> visits = RunWithCaseInput(65 * 60);
    ExpectMilestones();
    ExpectCaseLines();
    std::vector<std::string> reported{"SplashScreen"};
    for (const auto& line : log.Lines()) {
        const std::string_view started = "GameAnalytics: Scene Started -> Scene Name : ";
        if (const auto at = line.text.find(started); at != std::string::npos)
            reported.push_back(line.text.substr(at + started.size()));
    }
    EXPECT_EQ(reported, visits);
}

INSTANTIATE_TEST_SUITE_P(
    Server, FirstMenuTest,
    testing::Values(RunCase{"StaysOnTheMenuAt5s",
                            true,
                            5000,
                            {},
                            {"(INTERSTITIAL) Showing"},
                            {{"Tavrik: Show Banner Called ----------> Placement Name : MainMenu", 10.0, 10.1},
                             {"Coinvale: (BANNER) Showing ADMOBBANNER at MainMenu", 10.0, 10.1},
                             {"Scene Started -> Scene Name : MainMenu", 10.0, 10.1},
                             {"VantrelAds [ICON] : Displayed", 50.0, 50.1},
                             {"VantrelAds [VIDEO] : Displayed", 50.0, 50.1}}},
                    // PLAY before the start: the level selection asks for its interstitial too early.
                    RunCase{"LeavesTheMenuBeforeTheStartAt5s",
                            true,
                            5000,
                            {},
                            {"Show Banner Called", "Show Icon Called", "Show VideoAd Called", "VantrelAds [",
                             "(INTERSTITIAL) Showing"},
                            {{"Scene Started -> Scene Name : LevelSelection", 10.0, 10.1}},
                            "280 tap 640 414\n"}),
    [](const testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
