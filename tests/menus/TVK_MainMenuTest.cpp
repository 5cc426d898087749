/*
 * Runs the main menu in a headless engine and checks what a player would get from it. Each test
 * adjusts the `settings` and `menu` JSON first and then calls OpenMenu, which builds a scene from
 * them, so a change made after that call does not reach the open menu. Input arrives as clicks on
 * scene buttons or as direct calls on the menu component. Results are read from process-wide
 * state: the captured log, the GameManager and SaveData singletons, and the platform recorders for
 * alerts, toasts, shares, reviews, links and the exit code.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "MenuScreenFixture.h"
#include "core/GameManager.h"
#include "core/SaveData.h"
#include "core/TVK_SaveSystem.h"
#include "menus/TVK_MainMenu.h"
#include "platform/native/Alert.h"
#include "platform/native/ApplicationExit.h"
#include "platform/native/ShareSheet.h"
#include "platform/native/StoreReview.h"
#include "platform/native/Toast.h"
#include "platform/native/UrlOpener.h"
#include "platform/object/GameObject.h"
#include "platform/storage/Application.h"
#include "platform/ui/UiSystem.h"

namespace menus_testing {
namespace {

using nlohmann::json;
using VantrelInteractive::Tavrik::GameManager;
using VantrelInteractive::Tavrik::GameMode;
using VantrelInteractive::Tavrik::SaveData;
using VantrelInteractive::Tavrik::Scenes;
using VantrelInteractive::Tavrik::TVK_MainMenu;
using VantrelInteractive::Tavrik::TVK_SaveSystem;

class MainMenuTest : public MenuScreenFixture {
protected:
    // Two store links are set so that a test can tell which one a platform picks. The
    // SettingsScreen and ExitScreen values are object names and have to match the panel entries
    // that OpenMenu creates.
    MainMenuTest() {
        settings["RateUs_Google"] = "https://play.example/ricochet";
        settings["RateUs_Amazon"] = "https://amazon.example/ricochet";
        menu = {{"NextScene", "LevelSelection"},
                {"ShareMessage", "Bounce a laser with me!"},
                {"SettingsScreen", "Settings"},
                {"ExitScreen", "Exit"}};
    }

    // Builds the scene afresh on each call, so calling it again counts as a return visit to the
    // menu. The two buttons name the object, component type and method they invoke, so a click
    // runs the same route as in the game instead of a direct call.
    void OpenMenu() {
        const json panel = json::array({json{{"type", "RectTransform"}}});
        OpenScreen("MainMenu",
                   {Entry("Menu", "", json::array({json{{"type", "TVK_MainMenu"}, {"fields", menu}}})),
                    Entry("Settings", "Canvas", panel), Entry("Exit", "Canvas", panel),
                    ButtonEntry(0, "Levels", "Menu", "TVK_MainMenu", "PlayLevelsMode"),
                    ButtonEntry(1, "Survival", "Menu", "TVK_MainMenu", "PlaySurvivalMode")});
    }

    // Looks the component up again on each use, because reopening the menu replaces the object and
    // a kept reference would go stale. It dereferences what it finds, so OpenMenu has to come
    // first.
    static TVK_MainMenu& Menu() { return *platform::GameObject::Find("Menu")->GetComponent<TVK_MainMenu>(); }

    json menu;
};

// The first visit turns FirstLaunch off, and that flag decides the placement ad: it is withheld
// while the flag is still on and shown when the menu opens again.
TEST_F(MainMenuTest, TheFirstVisitShowsCrossPromotionAndBannerButNoPlacementAdAReturnVisitShowsItToo) {
    settings["EnableAdvertisements"] = true;
    settings["EnableCrossPromo"] = true;
    settings["AdPlacement"].push_back(
        {{"Use", true}, {"PlacementName", "MainMenu"}, {"PlacementType", "Network"}});
    // The settings are written out before mediation starts, so it finds the switches and the
    // placement above already in the resource.
    WriteResource("VantrelInteractive/Tavrik/TVKSettings", settings.dump());
    StartMediation();
    OpenMenu();
    EXPECT_TRUE(log.Contains("Show Icon Called ---------->"));
    EXPECT_TRUE(log.Contains("Show VideoAd Called ---------->"));
    EXPECT_TRUE(log.Contains("Show Banner Called ----------> Placement Name : MainMenu"));
    // The log is not cleared between the two visits, so this absence has to be checked before the
    // second OpenMenu adds the line.
    EXPECT_FALSE(log.Contains("Show Advertisement Called ----------> Placement Name : MainMenu"));
    EXPECT_FALSE(GameManager::Instance().FirstLaunch);
    EXPECT_FALSE(Menu().SettingsScreen->activeSelf()) << "hidden once the game is initialised";

    OpenMenu();
    EXPECT_TRUE(log.Contains("Show Advertisement Called ----------> Placement Name : MainMenu"));
}

// With no placement row for the menu, the visit ends in a report and leaves FirstLaunch on, so it
// does not use up the ad-free first visit.
TEST_F(MainMenuTest, AMissingPlacementIsReportedAndShowsNothing) {
    OpenMenu();
    EXPECT_TRUE(log.Contains("Tavrik: Placement not defined for MainMenu in TVKSettings !"));
    EXPECT_FALSE(log.Contains("Show Icon Called"));
    EXPECT_TRUE(GameManager::Instance().FirstLaunch) << "the first ad-free visit is still to come";
}

TEST_F(MainMenuTest, EachModeOpensItsSceneDirectlyOrThroughTheLoadingScreen) {
    // `opened` is the scene after the fade and `nextToLoad` the one left for the loading screen.
    // With the loading screen on, Levels opens LoadingScreen and leaves LevelSelection in
    // NextSceneToLoad; with it off, LevelSelection opens at once and NextSceneToLoad keeps its old
    // value.
    struct Case {
        const char* button;
        bool loadingScreen;
        GameMode mode;
        const char* opened;
        Scenes nextToLoad;
    };
    for (const Case& c :
         {Case{"Levels", false, GameMode::LevelMode, "LevelSelection", Scenes::SplashScreen},
          Case{"Levels", true, GameMode::LevelMode, "LoadingScreen", Scenes::LevelSelection},
          Case{"Survival", false, GameMode::SurvivalMode, "GamePlay", Scenes::SplashScreen},
          Case{"Survival", true, GameMode::SurvivalMode, "LoadingScreen", Scenes::GamePlay}}) {
        // The game manager outlives each round, so both fields are reset here. SplashScreen is a
        // target no mode sets, which makes an untouched NextSceneToLoad recognisable, and GamePlay
        // differs from the MainMenu that the press has to store in SessionStartScene.
        GameManager& game = GameManager::Instance();
        game.NextSceneToLoad = Scenes::SplashScreen;
        game.SessionStartScene = Scenes::GamePlay;
        menu["EnableLoadingScreen"] = c.loadingScreen;
        OpenMenu();
        Click(c.button);
        EXPECT_EQ(SceneAfterFade(), c.opened) << c.button << " " << c.loadingScreen;
        EXPECT_EQ(game.CurrentGameMode, c.mode);
        EXPECT_EQ(game.NextSceneToLoad, c.nextToLoad);
        EXPECT_EQ(game.SessionStartScene, Scenes::MainMenu);
    }
}

// The first press claims the choice and the later ones are dropped, even a second press of the
// same button. Otherwise Survival could change the mode while the fade to the level selection is
// running.
TEST_F(MainMenuTest, OnlyTheFirstModePressCountsWithOneButtonSound) {
    OpenMenu();
    Click("Levels");
    // Silences the sound of the accepted press, so a source found playing below could only have
    // been started by one of the ignored ones.
    Sound().SFXAudioSource->Stop();
    Click("Survival");
    Click("Levels");
    EXPECT_FALSE(Effects().isPlaying()) << "no sound for the ignored presses";
    EXPECT_EQ(GameManager::Instance().CurrentGameMode, GameMode::LevelMode);
    EXPECT_EQ(SceneAfterFade(), "LevelSelection");
}

TEST_F(MainMenuTest, TheShareTextNamesTheProductAndItsStoreAndASharedGameIsThanked) {
    // The platform decides both the store name in the text and which of the two configured links
    // is shared.
    settings["Platform"] = "Amazon";
    OpenMenu();
    Menu().ShareGame();
    ASSERT_EQ(platform::ShareSheet::Recorded().size(), 1u);
    const platform::ShareRequest& shared = platform::ShareSheet::Recorded().front();
    EXPECT_EQ(shared.text, std::string(platform::Application::ProductName()) +
                               " - Amazon Store \nBounce a laser with me!");
    EXPECT_EQ(shared.link, "https://amazon.example/ricochet");
    ASSERT_NE(platform::Alert::Top(), nullptr);
    EXPECT_EQ(platform::Alert::Top()->title(), "Share Successfull");
    EXPECT_EQ(platform::Alert::Top()->message(), "Thank you for sharing our game.");
}

// `opened` has three meanings: no value skips the link check, an empty list demands that no link
// was opened, and a filled list must match exactly and in order.
struct RateCase {
    const char* platform;
    int reviews;
    /// The links opened by the rate button itself; a desktop's review prompt opens a page of its own.
    std::optional<std::vector<std::string>> opened;
};

// The project's platform is read once per process, so each platform runs in an engine of its own.
class MainMenuRateTest : public MainMenuTest, public testing::WithParamInterface<RateCase> {};

TEST_P(MainMenuRateTest, RatingAsksForAReviewOpensTheRatePageOrDoesNothingByPlatform) {
    settings["Platform"] = GetParam().platform;
    OpenMenu();
    Menu().RateGame();
    EXPECT_EQ(platform::StoreReview::requests(), GetParam().reviews);
    if (GetParam().opened) {
        EXPECT_EQ(platform::UrlOpener::Recorded(), *GetParam().opened);
    }
}

// The first two platforms ask for one review each, the third opens its store link instead, and the
// last does neither. The platform string becomes the test's name, so it may hold only characters
// that GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(
    Platforms, MainMenuRateTest,
    testing::Values(RateCase{"Google", 1, std::nullopt}, RateCase{"Apple", 1, std::nullopt},
                    RateCase{"Amazon", 0, std::vector<std::string>{"https://amazon.example/ricochet"}},
                    RateCase{"UDP", 0, std::vector<std::string>{}}),
    [](const testing::TestParamInfo<RateCase>& info) { return info.param.platform; });

TEST_F(MainMenuTest, ResetErasesTheProgressAndWritesAFreshSaveFileWhileTheMenuStays) {
    OpenMenu();
    SaveData::Instance()->Coins = 340;
    SaveData::Instance()->Level = 6;
    // Saving first puts the 340 coins on disk, so a reset that cleared only the memory would be
    // caught by the load further down.
    TVK_SaveSystem::SaveProgress();
    int told = 0;
    TVK_SaveSystem::OnProgressReset().Add(&told, [&told] { ++told; });
    Menu().ResetGame();
    EXPECT_EQ(told, 1) << "what the game keeps beside the save file hears of it";
    EXPECT_EQ(SaveData::Instance()->Coins, 0);
    EXPECT_EQ(SaveData::Instance()->Level, 1);
    const std::filesystem::path saveFile = dataDir() / "SavedGame.json";
    EXPECT_TRUE(log.Contains("Tavrik: Game save file successfully created at: " + saveFile.string()));
    EXPECT_TRUE(std::filesystem::exists(saveFile));
    // Puts a value in memory that was never saved. Reading 0 after the load therefore proves that
    // the record came from the file and is not a leftover of the reset.
    SaveData::Instance()->Coins = 999;
    TVK_SaveSystem::LoadProgress();
    EXPECT_EQ(SaveData::Instance()->Coins, 0) << "the fresh record is what the file holds";
    EXPECT_EQ(SceneAfterFade(), "MainMenu");
}

// The reset button erases everything, so it asks first, as Exit and every purchase do: Cancel keeps the
// progress, Reset erases it as above and a toast says it is done.
TEST_F(MainMenuTest, TheResetButtonAsksFirstAndSaysWhenItIsDone) {
    OpenMenu();
    SaveData::Instance()->Coins = 340;
    TVK_SaveSystem::SaveProgress();
    // Cancel has to come first, because the check before each answer expects 340 coins and Reset
    // erases them. The second round also proves that Cancel kept the progress.
    for (const char* answer : {"Cancel", "Reset"}) {
        SCOPED_TRACE(answer);
        Menu().AskResetGame();
        platform::Alert* question = platform::Alert::Top();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->title(), "Reset progress?");
        EXPECT_EQ(question->buttons(), (std::vector<std::string>{"Reset", "Cancel"}));
        EXPECT_EQ(SaveData::Instance()->Coins, 340) << "nothing is erased before the answer";
        // The click goes through the UI system to the alert's own button, and the step after it
        // gives the answer a frame to take effect before the alert is expected to be gone.
        engine().Service<platform::UiSystem>().Click(*question->Button(answer));
        Step();
        EXPECT_EQ(platform::Alert::Top(), nullptr);
    }
    EXPECT_EQ(SaveData::Instance()->Coins, 0);
    ASSERT_NE(platform::Toast::Current(), nullptr);
    EXPECT_EQ(platform::Toast::Current()->message(), "Progress reset");
}

// The settings panel is closed before the exit panel opens, so the two checks show that the close
// worked and that opening Exit does not bring it back. The exit is recorded as a code rather than
// carried out, which is why the test can go on to read it.
TEST_F(MainMenuTest, PanelsOpenAndCloseAndExitQuitsWithCodeZero) {
    OpenMenu();
    Menu().OpenSettingsScreen();
    EXPECT_TRUE(Menu().SettingsScreen->activeSelf());
    Menu().CloseSettingsScreen();
    Menu().OpenExitScreen();
    EXPECT_FALSE(Menu().SettingsScreen->activeSelf());
    EXPECT_TRUE(Menu().ExitScreen->activeSelf());
    Menu().ExitGame();
    EXPECT_EQ(platform::ApplicationExit::Requested(), 0);
}

}  // namespace
}  // namespace menus_testing
