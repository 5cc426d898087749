#include "showcase/ShowcaseWalker.h"

#include "platform/log/Log.h"

namespace app {

using namespace platform;

void ShowcaseWalker::Start() {
    agent_.Reset(GetComponent<NavMeshAgent>());
    if (!agent_ || Points.empty()) {
        Log::Error("Showcase: walker '" + name() + "' needs a NavMeshAgent and at least one point");
        return;
    }
    StartCoroutine(Walk());
}

Routine ShowcaseWalker::Walk() {
    for (std::size_t next = 0;; next = (next + 1) % Points.size()) {
        // A point off the mesh is refused (and logged by the agent); the walker rests and tries the next.
        if (agent_ && agent_->SetDestination(Points[next])) {
            co_await WaitUntil{[this] { return !agent_ || (!agent_->pathPending() && !agent_->hasPath()); }};
            if (!agent_) co_return;
            ++arrivals_;
            lastArrival_ = agent_->destination();
        }
        co_await WaitForSeconds{Pause};
    }
}

}  // namespace app
