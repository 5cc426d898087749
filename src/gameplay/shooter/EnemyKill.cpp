/*
 * Carries a kill from the hit to the level's tally without state of its own. Strike starts the
 * death but not the removal, so the caller must also start RemoveLater, which ends in
 * WaitforEnemyDestroy.
 */
#include "gameplay/shooter/EnemyKill.h"

#include "gameplay/controller/TVK_GameController.h"
#include "platform/anim/Animator.h"
#include "platform/log/Log.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/object/LayerMask.h"

namespace Ricochet {

using namespace platform;
using VantrelInteractive::Tavrik::TVK_GameController;

void EnemyKill::Strike(GameObject& enemy) {
    enemy.SetTag("Untagged");
    if (auto* animator = enemy.GetComponent<Animator>()) {
        animator->SetBool("Shoot", false);
        animator->SetBool("Die", true);
    } else {
        Log::Error("Shooter: killed enemy '" + enemy.name() + "' has no Animator; its death is not played");
    }
    if (auto* agent = enemy.GetComponent<NavMeshAgent>()) {
        agent->speed = 0.0f;
    } else {
        Log::Error("Shooter: killed enemy '" + enemy.name() + "' has no NavMeshAgent; it is not stopped");
    }
}

Routine EnemyKill::RemoveLater(Ref<GameObject> enemy) {
    co_await WaitForSeconds{kShotSeconds};
    if (enemy) enemy->SetLayer(LayerMask::kIgnore);
    // Waits out the rest of the delay, 2.0 - 0.4 = 1.6 s, so the two waits together still make 2
    // s.
    co_await WaitForSeconds{kRemovalDelay - kShotSeconds};
    // An enemy gone by now arrives as null and is still counted.
    WaitforEnemyDestroy(enemy.Get());
}

void EnemyKill::WaitforEnemyDestroy(GameObject* enemy) {
    TVK_GameController* controller = TVK_GameController::Instance();
    if (controller == nullptr) {
        Log::Error("Shooter: a kill cannot be counted, no level controller is running");
        if (enemy != nullptr) enemy->SetActive(false);
        return;
    }
    // Counts kills upward, and before CompleteLevel, so that its test includes this one.
    ++controller->numberOfEnemies;
    if (GameObject* blood = controller->Interface.BloodImage.Get()) blood->SetActive(false);
    if (enemy != nullptr) enemy->SetActive(false);
    controller->CompleteLevel();
}

}  // namespace Ricochet
