// The main menu's "How to play" opens the tutorial level, which the level grid does not list.

#include <gtest/gtest.h>

#include "Game.h"
#include "core/GameManager.h"
#include "platform/net/ServerAddress.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/object/Template.h"
#include "platform/ui/UiSystem.h"
#include "project/TVKSettings.h"
#include "support/EngineFixture.h"

namespace e2e {
namespace {

using namespace platform;
using VantrelInteractive::Tavrik::GameManager;
using VantrelInteractive::Tavrik::TVKSettings;

// The engine with the game's own content and services, and a server address that refuses every
// request, so the menus run without any downloaded settings.
class TutorialEntryTest : public testing_support::EngineFixture {
protected:
    TutorialEntryTest() : EngineFixture(GameAssets()) {
        app::RegisterAllComponents(registry);
        app::StartServices(engine());
        // Set before a scene is loaded, so that the menu's first requests already use it.
        ServerAddress::SetBase("http://127.0.0.1:1");  // nothing listens: the menus play offline
        ServerAddress::SetRegion("http://127.0.0.1:1/region");
    }

    // Both clicks arrive with no frame between them, like a hasty double press, so the second
    // reaches the button before the scene has had a chance to change.
    void PressTwice(std::string_view button) {
        GameObject* object = GameObject::Find(button);
        ASSERT_NE(object, nullptr) << button;
        engine().Service<UiSystem>().Click(*object);
        engine().Service<UiSystem>().Click(*object);
    }
};

TEST_F(TutorialEntryTest, HowToPlayLoadsTheTutorialLevelThroughTheLoadingScreen) {
    engine().LoadSceneNow(*Template::Read(assetsDir() / "Scenes/MainMenu.json", "MainMenu"), "MainMenu");
    StepSeconds(1.0);
    // A fatal check inside a helper leaves only the helper; this wrapper stops the test as well.
    ASSERT_NO_FATAL_FAILURE(PressTwice("Tutorial Button"));
    bool loading = false;
    // Waits at most 900 frames, 15 seconds at 60 a second. The loading screen is only passed
    // through, so having seen it once is remembered.
    for (int frame = 0; frame < 900 && SceneManager::GetActiveScene().name != "GamePlay"; ++frame) {
        Step();
        loading = loading || SceneManager::GetActiveScene().name == "LoadingScreen";
    }
    EXPECT_TRUE(loading);
    ASSERT_EQ(SceneManager::GetActiveScene().name, "GamePlay");
    // One more frame lets the new scene's objects start before they are looked up.
    Step();
    // The tutorial comes right after the last playable level: with ten of those it is level 11.
    EXPECT_EQ(GameManager::Instance().CurrentLevel, TVKSettings::GetPlayableLevels() + 1);
    EXPECT_NE(GameObject::Find("Tutorial"), nullptr) << "the tutorial's own level plays";
}

}  // namespace
}  // namespace e2e
