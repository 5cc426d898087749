/*
 * Sends a navigation agent round a list of points, choosing the next one once less than half a
 * unit of the current path remains.
 */
#include "gameplay/shooter/EnemyAI.h"

namespace Ricochet {

using namespace platform;

void EnemyAI::Start() {
    agent.Reset(GetComponent<NavMeshAgent>());
    if (agent) agent->autoBraking = false;
    if (playerAnimation) playerAnimation->SetTrigger("Shoot");
    GotoNextPoint();
}

void EnemyAI::Update() {
    if (agent && !agent->pathPending() && agent->remainingDistance() < kArrival) GotoNextPoint();
}

void EnemyAI::GotoNextPoint() {
    if (points.empty() || !agent) return;
    // An empty point is passed over but the index still advances: three points give 0, 1, 2, 0.
    if (Transform* next = points[destPoint].Get()) agent->SetDestination(next->position());
    destPoint = (destPoint + 1) % static_cast<int>(points.size());
}

}  // namespace Ricochet
