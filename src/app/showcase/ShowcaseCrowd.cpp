/*
 * Flips one walking flag and applies it to all agents found under the object, then updates the
 * label and the log.
 */
#include "showcase/ShowcaseCrowd.h"

#include "platform/log/Log.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/object/GameObject.h"

namespace app {

using namespace platform;

void ShowcaseCrowd::ToggleWalking() {
    walking_ = !walking_;
    for (NavMeshAgent* agent : gameObject()->GetComponentsInChildren<NavMeshAgent>())
        agent->isStopped = !walking_;
    // The label names the next action, so walking agents show PauseText.
    if (Label) Label->text = walking_ ? PauseText : WalkText;
    Log::Info(walking_ ? "Showcase: the walkers walk on" : "Showcase: the walkers halt");
}

}  // namespace app
