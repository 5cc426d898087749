#include "LevelFixture.h"

#include "Game.h"
#include "core/GameManager.h"
#include "gameplay/shooter/FollowCamera.h"
#include "gameplay/shooter/LevelMapLoader.h"
#include "platform/input/Camera.h"
#include "platform/input/InputSystem.h"
#include "platform/object/Object.h"
#include "platform/object/Resources.h"
#include "platform/object/Template.h"
#include "platform/render/Light.h"

namespace e2e {

using namespace platform;
using VantrelInteractive::Tavrik::TVK_GameController;

LevelFixture::LevelFixture() : EngineFixture(GameAssets()) {
    app::RegisterAllComponents(registry);
}

std::string LevelFixture::MapPath(int level) {
    return level == 0 ? "Ricochet/Levels/Survival"
                      : "Ricochet/Levels/Level" + std::string(level < 10 ? "0" : "") + std::to_string(level);
}

void LevelFixture::Build(int level) {
    GameObject* holder = GameObject::Create("Game Controller");
    holder->SetTag("GameController");
    controller = holder->AddComponent<TVK_GameController>();
    auto& game = VantrelInteractive::Tavrik::GameManager::Instance();
    game.CurrentGameState = VantrelInteractive::Tavrik::GameState::None;
    game.Objectives = 1;
    game.InitializeGC();
    GameObject* player = Object::Instantiate(*Resources::Load<Template>("Ricochet/Characters/Player"));
    controller->Players.push_back({});
    controller->Players.back().PlayerObject.Reset(player);
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Camera>();
    camera->AddComponent<Ricochet::FollowCamera>();
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetEulerAngles({50, -35, 0});
    sun->AddComponent<Light>();
    auto* loader = GameObject::Create("Level Maps")->AddComponent<Ricochet::LevelMapLoader>();
    loader->Maps = {MapPath(level)};
    loader->ClickSprite.Reset(GameObject::Create("Destination Marker"));
    loader->Awake();
    control = player->GetComponent<Ricochet::CharacterController>();
    player->transform().SetPosition(record().PrimaryPlayer.SpawnPoint->position());
    player->transform().SetRotation(record().PrimaryPlayer.SpawnPoint->rotation());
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
