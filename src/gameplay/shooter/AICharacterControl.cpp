/*
 * Drives an enemy from frame to frame: its distance to the player picks attacking, chasing or
 * patrolling, and each of these steers the nav agent, sets animator flags and colours the ring
 * before Move hands the agent's wanted velocity to the character. Start has to find the player and
 * the agent first, or Update does nothing. The player's health is the fill of the interface's
 * health image, which Shoot lowers directly, with no ray or bullet, until the game is lost.
 */
#include "gameplay/shooter/AICharacterControl.h"

#include <glm/geometric.hpp>

#include "core/GameManager.h"
#include "core/ProcessState.h"
#include "gameplay/controller/TVK_GameController.h"
#include "gameplay/shooter/LaserControl.h"
#include "gameplay/shooter/StoreItemEffects.h"
#include "menus/TVK_SFXController.h"
#include "platform/time/Time.h"

namespace Ricochet {

using namespace platform;
using VantrelInteractive::Tavrik::GameManager;
using VantrelInteractive::Tavrik::GameState;
using VantrelInteractive::Tavrik::SoundType;
using VantrelInteractive::Tavrik::TVK_GameController;
using VantrelInteractive::Tavrik::TVK_SFXController;

namespace {

Ref<AICharacterControl>& LatestBrain() {
    return VantrelInteractive::ProcessState<Ref<AICharacterControl>>();
}

}  // namespace

AICharacterControl* AICharacterControl::Instance() {
    return LatestBrain().Get();
}

void AICharacterControl::Start() {
    LatestBrain().Reset(this);
    agent.Reset(gameObject()->GetComponentInChildren<NavMeshAgent>());
    character.Reset(GetComponent<ThirdPersonCharacter>());
    EnemyAnimator.Reset(GetComponent<Animator>());
    if (GameObject* holder = GameObject::FindWithTag("GameController"))
        tvkinterface.Reset(holder->GetComponent<TVK_GameController>());
    if (agent) {
        // The agent carries the body along its path but leaves its facing alone, so it does not
        // undo the turn Shoot makes towards the player.
        agent->updateRotation = false;
        agent->updatePosition = true;
    }
    if (player) {
        playerTranform.Reset(&player->transform());
        playerlaser.Reset(player->GetComponent<LaserControl>());
    }
    EnemyTransform.Reset(&transform());
}

// A killed enemy carries "Untagged" until its removal: it falls where it stands instead of running on
// at the player or shooting from the ground.
void AICharacterControl::Update() {
    if (!playerTranform || !agent || gameObject()->CompareTag("Untagged")) return;
    const float distance = glm::distance(transform().position(), playerTranform->position());
    if (Harmless) {
        Patrol();
    } else if (distance < ToclosedToPlayerValue && gameObject()->activeInHierarchy()) {
        Attack();
    } else if (distance < ClosedToPlayerValue) {
        Chase();
    } else if (distance > AwayFromPlayerValue) {
        Patrol();
    }
    // Runs in the band between chase and patrol too: at 5.5 metres, with the default limits, no
    // state is entered and the enemy goes on towards its last destination.
    Move();
}

void AICharacterControl::Attack() {
    agent->SetDestination(playerTranform->position());
    agent->isStopped = true;
    SetBlood(true);
    SetRing(kAttackColour);
    const bool firing = LevelInPlay();
    // Time outside play is not counted, so a held enemy never reaches the interval. Overshoot is
    // dropped, not carried over: with frames of 0.2 seconds the timer reads 0.2, 0.4, 0.6, and the
    // third frame shoots.
    if (firing) timer += Time::deltaTime();
    if (timer > kShotInterval) {
        Shoot();
        timer = 0.0f;
    }
    const bool onSight = playerlaser && playerlaser->enemyOnSight;
    SetBool("Shoot", firing && !onSight);
    SetBool("Die", onSight);
    SetBool("Run", false);
}

void AICharacterControl::Shoot() {
    const glm::vec3 target = playerTranform->position();
    // Looking at a point on the enemy's own height turns it sideways only, so it does not tip
    // towards a player standing higher or lower.
    transform().LookAt({target.x, transform().position().y, target.z});
    StartCoroutine(MuzzelEffect_EnemyEnd());
    if (auto* sound = TVK_SFXController::Available()) sound->PlaySingleSFX(SoundType::Shooting);
    UiImage* health = tvkinterface ? tvkinterface->Interface.PlayerHealth.Get() : nullptr;
    if (health == nullptr) return;
    StoreItemEffects* items = StoreItemEffects::Instance();
    // An absorbed shot ends here, after its flash and sound but before it costs health.
    if (items != nullptr && items->AbsorbShot()) return;
    if (health->fillAmount > 0.0f) health->fillAmount -= kShotDamage;
    // A full bar is down to 0.12 after 22 shots and 0.08 after the 23rd, the first below the limit
    // of 0.1. ReviveInstead is asked only from there on, and the game is lost if it declines.
    if (health->fillAmount > kLosingHealth || (items != nullptr && items->ReviveInstead(*health))) return;
    GameManager::Instance().GameLoose(0);
}

bool AICharacterControl::LevelInPlay() const {
    const GameState state = GameManager::Instance().CurrentGameState;
    // With no interface the level counts as out of play, so the enemy stops near the player but
    // holds its fire.
    return tvkinterface && !tvkinterface->IsLevelEnded() && state != GameState::GamePaused &&
           state != GameState::GameLoose;
}

void AICharacterControl::Chase() {
    // Lifts the stop Attack put on the agent.
    agent->isStopped = false;
    agent->speed = kChaseSpeed;
    SetRing(kChaseColour);
    agent->SetDestination(playerTranform->position());
    SetBool("Shoot", false);
    SetBool("Walk", false);
    SetBool("Run", true);
}

void AICharacterControl::Patrol() {
    if (!agent->pathPending() && agent->remainingDistance() < kArrival) {
        GotoNextPoint();
        SetRing(kPatrolColour);
    } else if (!onetime) {
        SetRing(kPatrolColour);
        SetBlood(false);
        SetBool("Walk", true);
        SetBool("Run", false);
        SetBool("Shoot", false);
        agent->speed = kPatrolSpeed;
        agent->isStopped = false;
    }
    // Set anew each frame, so after a chase the enemy heads back to its current point, and on
    // arrival the index GotoNextPoint has just advanced takes effect at once.
    if (Transform* next = PatrolTarget()) agent->SetDestination(next->position());
}

void AICharacterControl::Move() {
    if (!character) return;
    const bool moving = agent->remainingDistance() > agent->stoppingDistance;
    character->Move(moving ? agent->desiredVelocity() : glm::vec3(0.0f), false, false);
}

void AICharacterControl::GotoNextPoint() {
    // Also keeps the remainder below from dividing by zero.
    if (points.empty()) return;
    if (Transform* next = PatrolTarget()) agent->SetDestination(next->position());
    SetBool("Run", false);
    SetBool("Shoot", false);
    SetBool("Walk", true);
    destPoint = (destPoint + 1) % static_cast<int>(points.size());
}

Routine AICharacterControl::MuzzelEffect_EnemyEnd() {
    if (muzzelFlashEffect) muzzelFlashEffect->SetActive(true);
    co_await WaitForSeconds{kFlashSeconds};
    if (muzzelFlashEffect) muzzelFlashEffect->SetActive(false);
}

void AICharacterControl::EnemyNearToPlayer() {
    playerdetect = true;
}

void AICharacterControl::WaitForAI() {
    playerdetect = false;
    if (agent) agent->speed = kPatrolSpeed;
}

// Replaces the patrol point now being walked to, not the player. With a null target the agent
// keeps its earlier destination.
void AICharacterControl::SetTarget(Transform* target) {
    if (destPoint >= 0 && destPoint < static_cast<int>(points.size())) points[destPoint].Reset(target);
}

void AICharacterControl::SetRing(const Color& colour) {
    if (CircleSprite) CircleSprite->SetColor(colour);
}

void AICharacterControl::SetBlood(bool shown) {
    GameObject* blood = tvkinterface ? tvkinterface->Interface.BloodImage.Get() : nullptr;
    if (blood != nullptr && blood->activeSelf() != shown) blood->SetActive(shown);
}

void AICharacterControl::SetBool(const char* name, bool value) {
    if (EnemyAnimator) EnemyAnimator->SetBool(name, value);
}

Transform* AICharacterControl::PatrolTarget() const {
    if (destPoint < 0 || destPoint >= static_cast<int>(points.size())) return nullptr;
    return points[destPoint].Get();
}

}  // namespace Ricochet
