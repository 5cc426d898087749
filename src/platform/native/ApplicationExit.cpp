/*
 * Keeps one exit code per engine and tells an optional handler about it. Nothing here ends the
 * process: Quit records the code, and a loop learns of it by asking Requested.
 */
#include "platform/native/ApplicationExit.h"

#include <string>
#include <utility>

#include "platform/log/Log.h"
#include "platform/object/Engine.h"

namespace platform {

struct ApplicationExit::State {
    explicit State(Engine& /*engine*/) {}
    std::optional<int> exitCode;
    Handler handler;
};

void ApplicationExit::Quit(int exitCode) {
    State& state = Engine::Current().Slot<State>();
    if (state.exitCode) {
        Log::Warning("ApplicationExit: already quitting with code " + std::to_string(*state.exitCode) +
                     "; code " + std::to_string(exitCode) + " ignored");
        return;
    }
    // Stored before the handler runs, so a handler that calls Quit again meets the early return
    // above instead of recursing.
    state.exitCode = exitCode;
    Log::Info("ApplicationExit: quitting with code " + std::to_string(exitCode) + " after this frame");
    if (state.handler) state.handler(exitCode);
}

std::optional<int> ApplicationExit::Requested() {
    return Engine::Current().Slot<State>().exitCode;
}

void ApplicationExit::SetHandler(Handler handler) {
    Engine::Current().Slot<State>().handler = std::move(handler);
}

}  // namespace platform
