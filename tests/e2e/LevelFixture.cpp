#include "LevelFixture.h"

#include "Game.h"
#include "core/GameManager.h"
#include "platform/object/Template.h"

namespace e2e {

using namespace platform;
using VantrelInteractive::Tavrik::TVK_GameController;

LevelFixture::LevelFixture() : GroundTapFixture(GameAssets()) {
    app::RegisterAllComponents(registry);
    app::StartServices(engine());
}

std::string LevelFixture::MapPath(int level) {
    return level == 0 ? "Ricochet/Levels/Survival"
                      : "Ricochet/Levels/Level" + std::string(level < 10 ? "0" : "") + std::to_string(level);
}

// The shipped gameplay scene on that level, its brief dismissed as the Play button does. Survival is
// entered from the first level's selection, as the menu's survival button does.
void LevelFixture::Build(int level) {
    using VantrelInteractive::Tavrik::GameMode;
    auto& game = VantrelInteractive::Tavrik::GameManager::Instance();
    game.CurrentGameState = VantrelInteractive::Tavrik::GameState::None;
    game.CurrentLevel = level == 0 ? 1 : level;
    game.CurrentPlayer = 1;
    // Entered from the level selection, as a player does: a start in the scene itself plays its own level.
    game.SessionStartScene = VantrelInteractive::Tavrik::Scenes::LevelSelection;
    game.CurrentGameMode = level == 0 ? GameMode::SurvivalMode : GameMode::LevelMode;
    engine().LoadSceneNow(*Template::Read(assetsDir() / "Scenes/GamePlay.json", "GamePlay"), "GamePlay");
    controller = TVK_GameController::Instance();
    ASSERT_NE(controller, nullptr);
    controller->HideLevelBrief();
    control = controller->MainPlayer->GetComponent<Ricochet::CharacterController>();
    Step(2);
}

}  // namespace e2e
