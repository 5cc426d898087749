/*
 * Runs the authored calls, then the listeners. The listeners are copied only after the calls have
 * run, so one that an authored call adds is already called in the same Invoke.
 */
#include "platform/object/AuthoredEvent.h"

#include "platform/log/Log.h"
#include "platform/object/Component.h"

namespace platform {

void AuthoredEvent::Invoke(const CallArgument& value) const {
    // Copies: a call may change this event (a button rebinding itself) while it runs.
    const auto calls = calls_;
    for (const auto& call : calls) {
        Component* target = call.resolved.Get();
        if (target == nullptr || !call.invoke) {
            Log::Warning("Authored call " + call.component + "." + call.operation + " on '" + call.target +
                         "' skipped: its target no longer exists");
            continue;
        }
        // An empty argument lets the caller's value through: a slider's 0.5 arrives as 0.5, unless
        // the call was authored with its own 1.0.
        const bool ownArgument = !std::holds_alternative<std::monostate>(call.argument);
        call.invoke(*target, ownArgument ? call.argument : value);
    }
    const auto listeners = listeners_;
    for (const auto& listener : listeners) listener(value);
}

}  // namespace platform
