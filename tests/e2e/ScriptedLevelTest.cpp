/*
 * Plays level 1 from input scripts alone, without calling the character's methods, and looks at
 * the game's state at chosen moments. The constructor sets the session's starting state, Play
 * loads a script and the scene, and the test then steps frames while the input system feeds the
 * script in. The step counts in the tests go with the timing of the scripts, so a change to one
 * calls for a look at the other.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "Game.h"
#include "core/GameManager.h"
#include "gameplay/controller/TVK_GameController.h"
#include "menus/TVK_SFXController.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"
#include "platform/object/GameObject.h"
#include "platform/object/Template.h"
#include "support/EngineFixture.h"

namespace e2e {
namespace {

using namespace platform;
using VantrelInteractive::Tavrik::GameManager;
using VantrelInteractive::Tavrik::GameState;
using VantrelInteractive::Tavrik::TVK_GameController;

/// The shipped gameplay scene on level 1, played by an `--input` script as `ricochet --headless --scene
/// GamePlay --input <script>` plays it.
class ScriptedLevelTest : public testing_support::EngineFixture {
protected:
    ScriptedLevelTest() : EngineFixture(GameAssets()) {
        app::RegisterAllComponents(registry);
        app::StartServices(engine());
        // GameManager is a single shared instance, so what the scene starts from is set explicitly
        // here, before Play loads it.
        auto& game = GameManager::Instance();
        game.CurrentGameState = GameState::None;
        game.CurrentLevel = 1;
        game.CurrentPlayer = 1;
        // Marks the session as started in the gameplay scene itself; LevelFixture names the level
        // selection here instead.
        game.SessionStartScene = VantrelInteractive::Tavrik::Scenes::GamePlay;
    }

    void Play(const char* script) {
        const auto loaded =
            InputScript::Load(std::filesystem::path(RICOCHET_SOURCE_DIR) / "tests/e2e/scripts" / script);
        ASSERT_TRUE(loaded.script) << loaded.error;
        // No frame runs in here, so the scene and the script both begin with the caller's first
        // Step.
        engine().LoadSceneNow(*Template::Read(assetsDir() / "Scenes/GamePlay.json", "GamePlay"), "GamePlay");
        engine().Service<InputSystem>().Play(*loaded.script);
    }
    // Valid only after Play, since loading the scene creates the controller.
    static TVK_GameController& level() { return *TVK_GameController::Instance(); }
    // A panel that was never assigned counts as hidden, and so does one that is on under a parent
    // that is off.
    static bool Shown(const Ref<GameObject>& panel) { return panel && panel->activeInHierarchy(); }
};

TEST_F(ScriptedLevelTest, AShotAtTheEnemyWinsLevelOne) {
    Play("level1-win.txt");
    // The sound is checked close to the shot, as the source tells only of its current clip.
    Step(32);
    const auto& effects = *VantrelInteractive::Tavrik::TVK_SFXController::Instance()->SFXAudioSource;
    ASSERT_TRUE(effects.clip());
    EXPECT_EQ(effects.clip()->Name(), "Shooting") << "the shot's sound";
    StepSeconds(5);
    // One counter goes up with each kill while the objectives count down, so a win shows as 1 and
    // 0.
    EXPECT_EQ(level().numberOfEnemies, 1);
    EXPECT_EQ(GameManager::Instance().Objectives, 0);
    EXPECT_TRUE(Shown(level().Interface.LevelComplete));
}

TEST_F(ScriptedLevelTest, StandingInFrontOfTheEnemyLosesLevelOneAtTheTwentyThirdShot) {
    Play("level1-loss.txt");
    // The shots are not counted here: the two checks place the loss after the first 5 seconds and
    // within 15.
    StepSeconds(5);
    EXPECT_TRUE(Shown(level().Interface.BloodImage)) << "the enemy is shooting";
    EXPECT_NE(GameManager::Instance().CurrentGameState, GameState::GameLoose);
    StepSeconds(10);
    EXPECT_EQ(GameManager::Instance().CurrentGameState, GameState::GameLoose);
    // The game is lost at a tenth of the bar or less, so the bar need not be empty.
    EXPECT_LE(level().Interface.PlayerHealth->fillAmount, 0.1f);
    EXPECT_TRUE(Shown(level().Interface.LevelFailed));
}

}  // namespace
}  // namespace e2e
