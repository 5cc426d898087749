/*
 * Schedules a repeating log line and a single delayed one when the component starts.
 */
#include "showcase/ShowcaseTicker.h"

#include "platform/log/Log.h"
#include "platform/time/Time.h"

namespace app {

using platform::Log;

void ShowcaseTicker::Start() {
    // The first tick comes after a full `Interval`, not at once: with 1.0, about 1 s after the
    // start.
    InvokeRepeating(&ShowcaseTicker::Tick, Interval, Interval);
    Invoke(&ShowcaseTicker::Announce, AnnounceAfter);
}

void ShowcaseTicker::Tick() {
    ++ticks_;
    Log::Info("Showcase: tick " + std::to_string(ticks_) + " at game time " +
              std::to_string(platform::Time::time()));
}

void ShowcaseTicker::Announce() {
    Log::Info("Showcase: delayed call after " + std::to_string(AnnounceAfter) + " s");
}

}  // namespace app
