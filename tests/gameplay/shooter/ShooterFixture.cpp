/*
 * Builds the small world the shooter tests share: floor, camera, one level with its controller,
 * and on request players, enemies and blocks. The constructor registers the components, starts the
 * services and puts the GameManager in a known state before it makes any objects. Player and Enemy
 * then assemble characters from real components, and the pointers kept on the way (controller,
 * blood, health, marker) are what the tests read. An enemy with a brain takes the latest player as
 * its target, so the player has to be made first.
 */
#include "ShooterFixture.h"

#include "Game.h"
#include "core/GameManager.h"
#include "gameplay/shooter/PlayerAnimation.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/nav/NavMeshArea.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"

namespace shooter_test {

using namespace platform;
using VantrelInteractive::Tavrik::GameManager;
using VantrelInteractive::Tavrik::GameState;
using VantrelInteractive::Tavrik::TVK_GameController;

namespace {

// A single looping state without transitions: the tests read the Bool parameters, not the playing
// clip. `run` and `Run` are separate names, and both are needed by the components that set them.
constexpr const char* kAnimations = R"({
  "parameters": [
    {"name": "run", "type": "Bool"}, {"name": "Idle", "type": "Bool"}, {"name": "Shoot", "type": "Bool"},
    {"name": "Fire", "type": "Bool"}, {"name": "Walk", "type": "Bool"}, {"name": "Run", "type": "Bool"},
    {"name": "Die", "type": "Bool"}
  ],
  "defaultState": "Still",
  "states": [{"name": "Still", "clip": "Still"}],
  "transitions": [],
  "clips": [{"name": "Still", "length": 1.0, "loop": true}]
})";

}  // namespace

// The game's own assets and every component: the game manager, made on first use, brings the fader and
// the mediation object with it.
ShooterFixture::ShooterFixture() : GroundTapFixture(GameAssets()) {
    app::RegisterAllComponents(registry);
    app::StartServices(engine());
    auto& game = GameManager::Instance();
    // Set explicitly so that a test starts with no level in play, whatever state starting the
    // services left behind.
    game.CurrentGameState = GameState::None;
    game.Objectives = 1;
    Floor();
    Controller();
}

void ShooterFixture::Floor() {
    GameObject* floor = GameObject::Create("Floor");
    // A box one unit high centred at -0.5 has its top at y = 0, the height characters stand on. It
    // reaches 30 units each way from the origin.
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->size = {60, 1, 60};
    floor->AddComponent<NavMeshArea>()->area = NavigationArea::Walkable;
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetPosition({0, 40, 0});
    camera->transform().SetEulerAngles({90, 0, 0});
    camera->AddComponent<Camera>();
}

// The controller sets its level up as it wakes: one level of two enemies, no character to place.
void ShooterFixture::Controller() {
    GameObject* holder = GameObject::Create("Game Controller");
    holder->SetTag("GameController");
    // Kept inactive while its fields are filled, because the controller reads them as it wakes.
    // Switching it on before the level, the interface and the GameManager values are in place
    // would set up an incomplete level.
    holder->SetActive(false);
    controller = holder->AddComponent<TVK_GameController>();
    blood = GameObject::Create("Blood");
    blood->SetActive(false);
    health = GameObject::Create("Health")->AddComponent<UiImage>();
    controller->Interface.BloodImage.Reset(blood);
    controller->Interface.PlayerHealth.Reset(health);
    controller->Players.emplace_back().PlayerObject.Reset(GameObject::Create("Waiting Character"));
    auto& level = controller->Levels.emplace_back();
    level.LevelObject.Reset(GameObject::Create("Level"));
    // No index into Players, so the controller leaves the waiting character alone and tests make
    // their own player.
    level.PrimaryPlayer.PlayerIndex = -1;
    // Two, so that a single kill does not finish the level.
    level.LevelsEnemies = 2;
    level.Objectives.emplace_back().Instruction = "Defeat both enemies";
    auto& game = GameManager::Instance();
    game.CurrentLevel = 1;
    game.CurrentPlayer = 1;
    game.SessionStartScene = VantrelInteractive::Tavrik::Scenes::GamePlay;
    holder->SetActive(true);
}

// The size goes to the collider, not to the transform's scale. `center` is the middle of the box,
// so a block 2 high needs y = 1 to stand on the floor. The tag doubles as the object's name and
// decides how shots treat it.
GameObject* ShooterFixture::Block(glm::vec3 center, glm::vec3 size, const char* tag) {
    GameObject* block = GameObject::Create(tag);
    block->SetTag(tag);
    block->transform().SetPosition(center);
    block->AddComponent<BoxCollider>()->size = size;
    return block;
}

std::shared_ptr<const AnimatorController> ShooterFixture::Animations() {
    // Parsed on the first call and then shared by the characters of later tests in the same
    // process, which hold it as const.
    static const auto controller = AnimatorController::Parse(kAnimations, "test animations");
    return controller;
}

GameObject* ShooterFixture::Enemy(glm::vec3 at, bool brain) {
    GameObject* enemy = GameObject::Create("Enemy");
    enemy->SetTag("Enemy");
    enemy->transform().SetPosition(at);
    auto* body = enemy->AddComponent<CapsuleCollider>();
    // Centred one unit up with a height of 2, the body stands on the object's own position. Shots
    // travel at the gun's height of 1 and meet it at mid-height, 0.4 in front of its axis.
    body->center = {0, 1, 0};
    body->radius = 0.4f;
    body->height = 2.0f;
    // Kinematic, so that forces and gravity do not move the body; the agent or the test does.
    enemy->AddComponent<Rigidbody>()->isKinematic = true;
    enemy->AddComponent<Animator>()->SetController(Animations());
    enemy->AddComponent<NavMeshAgent>();
    if (brain) {
        auto* ai = enemy->AddComponent<Ricochet::AICharacterControl>();
        // Takes the player as it is now; a player made later is not passed on to this enemy.
        ai->player.Reset(player_);
        auto* ring = GameObject::Create("Ring")->AddComponent<SpriteRenderer>();
        // The false keeps the ring's local position, so it moves onto the enemy instead of staying
        // where it was in the world.
        ring->transform().SetParent(&enemy->transform(), false);
        ai->CircleSprite.Reset(ring);
    }
    return enemy;
}

Ricochet::CharacterController* ShooterFixture::Player(glm::vec3 at) {
    // Each call replaces the remembered player, marker and pop-up, so the fixture's pointers refer
    // to the latest one.
    player_ = GameObject::Create("Player");
    player_->SetTag("Player");
    player_->transform().SetPosition(at);
    auto* body = player_->AddComponent<CapsuleCollider>();
    body->center = {0, 1, 0};
    body->height = 2.0f;
    player_->AddComponent<Rigidbody>()->isKinematic = true;
    player_->AddComponent<Animator>()->SetController(Animations());
    player_->AddComponent<Ricochet::PlayerAnimation>();
    player_->AddComponent<NavMeshAgent>();
    GameObject* gunObject = GameObject::Create("Gun");
    gunObject->transform().SetParent(&player_->transform(), false);
    // A child of the player, so it turns with the body: 1 up and 0.7 ahead. The tests' distances
    // to walls and bodies rest on these numbers.
    gunObject->transform().SetLocalPosition({0, 1, 0.7f});
    GameObject* flash = GameObject::Create("Flash");
    flash->SetActive(false);
    auto* lr = player_->AddComponent<LineRenderer>();
    auto* shot = player_->AddComponent<Ricochet::LaserControl>();
    shot->lr.Reset(lr);
    shot->gunTransfrom.Reset(&gunObject->transform());
    // Order matters: the normal look comes first and the on-target look second.
    shot->LaserMaterial = {kNormalLook, kOnTargetLook};
    shot->muzzelFlashEffect.Reset(flash);
    auto* aim = player_->AddComponent<Ricochet::Gun>();
    // The laser and the gun draw with the same line renderer, so a test reading the line sees the
    // outcome of both.
    aim->m_aimLine.Reset(lr);
    aim->m_muzzle.Reset(gunObject);
    marker = GameObject::Create("Marker");
    popUp = GameObject::Create("Too far");
    popUp->SetActive(false);
    auto* control = player_->AddComponent<Ricochet::CharacterController>();
    control->laser.Reset(shot);
    control->clickSprite.Reset(marker);
    control->ShortPathPopUp.Reset(popUp);
    control->DragBtn.Reset(GameObject::Create("Drag")->AddComponent<UiImage>());
    return control;
}

}  // namespace shooter_test
