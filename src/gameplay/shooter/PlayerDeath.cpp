#include "gameplay/shooter/PlayerDeath.h"

#include <limits>

#include <glm/geometric.hpp>

#include "core/GameManager.h"
#include "gameplay/controller/TVK_GameController.h"
#include "gameplay/shooter/AICharacterControl.h"
#include "gameplay/shooter/CharacterController.h"
#include "gameplay/shooter/PlayerAnimation.h"
#include "platform/object/Object.h"

namespace Ricochet {

using namespace platform;
using VantrelInteractive::Tavrik::GameManager;
using VantrelInteractive::Tavrik::GameState;
using VantrelInteractive::Tavrik::TVK_GameController;

namespace {

/// The health bar's fill, or none without a level or a bar.
const float* Health() {
    TVK_GameController* level = TVK_GameController::Instance();
    if (level == nullptr || !level->Interface.PlayerHealth) return nullptr;
    return &level->Interface.PlayerHealth->fillAmount;
}

/// Level with the floor, away from the nearest enemy (the one that shot); backwards with none about.
glm::vec3 AwayFromTheShooter(const Transform& player) {
    glm::vec3 away = -player.forward();
    float nearest = std::numeric_limits<float>::infinity();
    for (const AICharacterControl* enemy : Object::FindObjectsOfType<AICharacterControl>()) {
        glm::vec3 from = player.position() - enemy->transform().position();
        from.y = 0.0f;
        const float distance = glm::length(from);
        if (distance > 0.0f && distance < nearest) {
            nearest = distance;
            away = from / distance;
        }
    }
    away.y = 0.0f;
    return glm::length(away) > 0.0f ? glm::normalize(away) : glm::vec3(0.0f, 0.0f, -1.0f);
}

}  // namespace

void PlayerDeath::Start() {
    animation_.Reset(GetComponent<PlayerAnimation>());
    control_.Reset(GetComponent<CharacterController>());
    agent_.Reset(GetComponent<NavMeshAgent>());
}

// Dead stays dead through a pause of the loss panel; only a refilled bar brings the character back.
void PlayerDeath::Update() {
    const float* health = Health();
    if (health == nullptr) return;
    const bool spent = *health <= AICharacterControl::kLosingHealth;
    if (!dead && spent && GameManager::Instance().CurrentGameState == GameState::GameLoose) {
        Die();
    } else if (dead && !spent) {
        Revive();
    }
}

// Balanced on its feet a rag doll could stand for a while: the whole body is knocked back as one, the feet
// catch on the floor, and it goes over.
void PlayerDeath::Die() {
    dead = true;
    if (!animation_) return;
    animation_->ActivateRagDoll();
    SetControl(false);
    const glm::vec3 knock = AwayFromTheShooter(transform()) * kKnockSpeed;
    for (const Ref<Rigidbody>& part : animation_->ragDoll) {
        if (part) part->AddVelocity(knock);
    }
}

void PlayerDeath::Revive() {
    dead = false;
    if (!animation_) return;
    animation_->DeactivateRagDoll();
    SetControl(true);
}

// The parts hang under the character's object: moving it would drag them across the floor.
void PlayerDeath::SetControl(bool enabled) {
    if (control_) control_->SetEnabled(enabled);
    if (agent_) agent_->isStopped = !enabled;
}

}  // namespace Ricochet
