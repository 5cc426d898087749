/*
 * Passes the player's entering and leaving of a trigger volume on to the brain that
 * `AICharacterControl::Instance()` returns, doing nothing when there is none.
 */
#include "gameplay/shooter/EnemyCollisionDetection.h"

#include "gameplay/shooter/AICharacterControl.h"
#include "platform/physics/Collider.h"

namespace Ricochet {

using namespace platform;

void EnemyCollisionDetection::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (AICharacterControl* brain = AICharacterControl::Instance()) brain->EnemyNearToPlayer();
}

void EnemyCollisionDetection::OnTriggerExit(Collider& other) {
    if (other.CompareTag("Player")) Invoke(&EnemyCollisionDetection::WaitForAI, kLeaveDelay);
}

// Looks the brain up afresh, since it may have changed during the delay.
void EnemyCollisionDetection::WaitForAI() {
    if (AICharacterControl* brain = AICharacterControl::Instance()) brain->WaitForAI();
}

}  // namespace Ricochet
