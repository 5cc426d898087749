// A phone's back key (Escape on a keyboard) on every screen of the shipped game: it goes back where the
// screen's own Back goes, closes the panel or dialog on top, and pauses and resumes a level.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "Game.h"
#include "core/GameManager.h"
#include "core/SaveData.h"
#include "gameplay/controller/TVK_GameController.h"
#include "menus/TVK_MainMenu.h"
#include "menus/TVK_StoreManager.h"
#include "platform/native/Alert.h"
#include "platform/net/ServerAddress.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/object/Template.h"
#include "support/GroundTapFixture.h"

namespace e2e {
namespace {

using namespace platform;
using VantrelInteractive::Tavrik::GameManager;
using VantrelInteractive::Tavrik::TVK_GameController;
using VantrelInteractive::Tavrik::TVK_MainMenu;

// One row of the table. gtest takes `name` as the test's suffix, so it must be unique and made of
// letters and digits, and `scene` must match a JSON file under Scenes.
struct BackCase {
    const char* name;
    const char* scene;
    /// What the player did before pressing back; none for nothing.
    std::function<void()> before;
    /// What the press did; checked a second after it.
    std::function<bool()> after;
};

std::ostream& operator<<(std::ostream& out, const BackCase& c) {
    return out << c.name;
}

// An object that cannot be found counts as inactive, so a `!Active(...)` check also holds in a
// scene without it.
bool Active(const char* name) {
    const GameObject* object = GameObject::Find(name);
    return object != nullptr && object->activeInHierarchy();
}

bool SceneIs(const char* name) {
    return SceneManager::GetActiveScene().name == name;
}

// The lookup is dereferenced unchecked, so only rows that start in MainMenu may call this.
TVK_MainMenu& Menu() {
    return *Object::FindObjectOfType<TVK_MainMenu>();
}

class BackKeyTest : public testing_support::GroundTapFixture, public testing::WithParamInterface<BackCase> {
protected:
    BackKeyTest() : GroundTapFixture(GameAssets()) {
        app::RegisterAllComponents(registry);
        app::StartServices(engine());
        ServerAddress::SetBase("http://127.0.0.1:1");  // nothing listens: no ads, no server
        ServerAddress::SetRegion("http://127.0.0.1:1/region");
    }
};

TEST_P(BackKeyTest, DoesWhatTheScreensBackDoes) {
    const BackCase& c = GetParam();
    // Set before the load and for every row, so that no row depends on a level chosen earlier.
    GameManager::Instance().CurrentLevel = 1;
    engine().LoadSceneNow(*Template::Read(assetsDir() / "Scenes" / (std::string(c.scene) + ".json"), c.scene),
                          c.scene);
    StepSeconds(0.5);
    // An empty std::function throws when called, so rows with `{}` skip this step.
    if (c.before) c.before();
    // Whatever `before` opened gets a frame of its own before the key arrives.
    Step();
    PressKey(KeyCode::Escape);
    StepSeconds(1.0);
    EXPECT_TRUE(c.after());
}

// GamePlay starts with the level brief up. Rows about play itself dismiss it first, while the last
// row leaves it so that back meets the brief.
const auto kPlaying = [] { TVK_GameController::Instance()->HideLevelBrief(); };

// The closing rows in the menu also check that Exit Screen is not up: the same key opens it on the
// bare menu, as the first row shows, so one press must not close a panel and ask to leave as well.
// The last row expects LoadingScreen because that is the active scene a second after the press.
INSTANTIATE_TEST_SUITE_P(
    EveryScreen, BackKeyTest,
    testing::Values(
        BackCase{"MenuAsksToLeave", "MainMenu", {}, [] { return Active("Exit Screen"); }},
        BackCase{"TheExitQuestionCloses", "MainMenu", [] { Menu().OpenExitScreen(); },
                 [] { return !Active("Exit Screen") && SceneIs("MainMenu"); }},
        BackCase{"TheSettingsClose", "MainMenu", [] { Menu().OpenSettingsScreen(); },
                 [] { return !Active("Settings Screen") && !Active("Exit Screen"); }},
        BackCase{"TheCoinStoreCloses", "MainMenu", [] { Menu().OpenStore(); },
                 [] { return !Active("Store Panel") && !Active("Exit Screen"); }},
        BackCase{"TheResetQuestionIsCancelled", "MainMenu",
                 [] {
                     // A known amount set before the question opens: finding the 40 coins still
                     // there shows that the press cancelled the reset and did not confirm it.
                     VantrelInteractive::Tavrik::SaveData::Instance()->Coins = 40;
                     Menu().AskResetGame();
                 },
                 [] {
                     return Alert::Top() == nullptr && !Active("Exit Screen") &&
                            VantrelInteractive::Tavrik::SaveData::Instance()->Coins == 40;
                 }},
        BackCase{"LevelsGoBackToTheMenu", "LevelSelection", {}, [] { return SceneIs("MainMenu"); }},
        BackCase{
            "CharactersGoBackToTheLevels", "PlayerSelection", {}, [] { return SceneIs("LevelSelection"); }},
        BackCase{"ALevelPauses", "GamePlay", kPlaying, [] { return Active("Pause Screen"); }},
        BackCase{"APausedLevelResumes", "GamePlay",
                 [] {
                     // The pause is made by a direct call, not by a first press of the key, so
                     // this row tests resuming alone.
                     kPlaying();
                     TVK_GameController::Instance()->PauseGame();
                 },
                 [] { return !Active("Pause Screen") && SceneIs("GamePlay"); }},
        BackCase{"TheBriefGoesBackToTheLevels", "GamePlay", {}, [] { return SceneIs("LoadingScreen"); }}),
    [](const testing::TestParamInfo<BackCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
