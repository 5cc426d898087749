#include "LevelFixture.h"

#include "Game.h"
#include "core/GameManager.h"
#include "platform/input/Camera.h"
#include "platform/input/InputSystem.h"

namespace e2e {

using namespace platform;
using VantrelInteractive::Tavrik::TVK_GameController;

LevelFixture::LevelFixture() : EngineFixture(GameAssets()) {
    app::RegisterAllComponents(registry);
    app::StartServices(engine());
}

std::string LevelFixture::MapPath(int level) {
    return level == 0 ? "Ricochet/Levels/Survival"
                      : "Ricochet/Levels/Level" + std::string(level < 10 ? "0" : "") + std::to_string(level);
}

// The gameplay scene's shape: the level maps first, so their records are written before the controller
// sets the level up as it wakes; then the controller, the character, the camera and the light.
void LevelFixture::Build(int level) {
    auto& game = VantrelInteractive::Tavrik::GameManager::Instance();
    game.CurrentGameState = VantrelInteractive::Tavrik::GameState::None;
    game.CurrentLevel = 1;
    game.CurrentPlayer = 1;
    game.SessionStartScene = VantrelInteractive::Tavrik::Scenes::GamePlay;
    const std::string scene = R"({"objects": [
      {"id": "LevelMaps", "components": [{"type": "LevelMapLoader",
        "fields": {"Maps": [")" +
                              MapPath(level) + R"("], "ClickSprite": "Marker"}}]},
      {"id": "Controller", "tag": "GameController", "components": [{"type": "TVK_GameController",
        "fields": {"Players": [{"PlayerObject": "Player1"}], "DeactivateOnStart": true,
                   "Interface": {"PlayerHealth": "Health", "BloodImage": "Blood"}}}]},
      {"id": "Player1", "template": "Ricochet/Characters/Player", "overrides": [
        {"component": "CharacterController", "fields": {"clickSprite": "Marker"}}]},
      {"id": "Marker", "active": false},
      {"id": "Blood", "active": false},
      {"id": "Canvas", "components": [{"type": "Canvas"}]},
      {"id": "Health", "parent": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
      {"id": "Camera", "tag": "MainCamera", "components": [{"type": "Camera"}, {"type": "FollowCamera"}]},
      {"id": "Sun", "rotation": [50, -35, 0], "components": [{"type": "Light"}]}
    ]})";
    LoadSceneText(scene, "GamePlay");
    controller = TVK_GameController::Instance();
    ASSERT_NE(controller, nullptr);
    control = controller->Players.front().PlayerObject->GetComponent<Ricochet::CharacterController>();
    Step(2);
}

void LevelFixture::Tap(glm::vec3 ground) {
    const glm::vec3 screen = Camera::main()->WorldToScreenPoint(ground);
    auto& input = engine().Service<InputSystem>();
    input.Feed(PointerEvent{PointerEvent::Kind::Down, 0, glm::vec2(screen)});
    Step();
    input.Feed(PointerEvent{PointerEvent::Kind::Up, 0, glm::vec2(screen)});
    Step();
}

}  // namespace e2e
