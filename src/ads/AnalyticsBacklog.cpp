/*
 * Holds early analytics events in a process-wide queue and replays them when the mediation reports
 * that it is ready. The first kept event subscribes SendAll to that signal, and the queue is
 * trimmed from its oldest end.
 */
#include "ads/AnalyticsBacklog.h"

#include <deque>
#include <string>

#include "ads/Coinvale.h"
#include "core/ProcessState.h"
#include "platform/log/Log.h"

namespace VantrelInteractive::Coinvale {

namespace {

struct Backlog {
    std::deque<AnalyticsBacklog::Event> events;
    bool listening = false;
    bool warned = false;
};

Backlog& State() {
    return ProcessState<Backlog>();
}

void SendAll() {
    Coinvale* mediation = Coinvale::Instance();
    if (mediation == nullptr || !mediation->IsInitialized) return;
    // Taken out of the shared state first, so an event that keeps another one while running cannot
    // change the deque being walked.
    std::deque<AnalyticsBacklog::Event> events = std::move(State().events);
    State().events.clear();
    for (const AnalyticsBacklog::Event& event : events) event(*mediation);
}

}  // namespace

void AnalyticsBacklog::Keep(Event event) {
    Backlog& backlog = State();
    if (!backlog.listening) {
        Coinvale::OnAdsReady().Add(&backlog, &SendAll);
        backlog.listening = true;
    }
    backlog.events.push_back(std::move(event));
    if (backlog.events.size() <= kLimit) return;
    // With 100 kept, the next event makes 101 and the oldest goes.
    backlog.events.pop_front();
    if (backlog.warned) return;
    backlog.warned = true;
    platform::Log::Warning("Tavrik: Analytics has not started yet: only the last " + std::to_string(kLimit) +
                           " events are kept for it, older ones are dropped.");
}

}  // namespace VantrelInteractive::Coinvale
