/*
 * Keeps one process-wide log state and sends each message first to stderr, if enabled and at or
 * above the minimum level, then to the sinks in the order they were added.
 */
#include "platform/log/Log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace platform {
namespace {

struct LogState {
    LogLevel minimum = LogLevel::Info;
    bool console = true;
    int nextSink = 1;
    std::vector<std::pair<Log::SinkId, Log::Sink>> sinks;
};

LogState& State() {
    // Built on first use, so logging works even from the constructors of other static objects.
    static LogState state;
    return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view message) {
    auto& state = State();
    if (state.console && level >= state.minimum) {
        // The explicit length is needed because a string_view need not end in a zero byte.
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()),
                     message.data());
    }
    // A sink may remove itself while it runs; walk a copy.
    auto sinks = state.sinks;
    // A sink added during this loop first hears the next message.
    for (auto& [id, sink] : sinks) sink(level, message);
}

void Log::SetMinimumLevel(LogLevel level) {
    State().minimum = level;
}
LogLevel Log::MinimumLevel() {
    return State().minimum;
}
void Log::SetConsoleEnabled(bool enabled) {
    State().console = enabled;
}

Log::SinkId Log::AddSink(Sink sink) {
    auto& state = State();
    // Ids count up from 1 and are not reused, so an old id cannot remove a newer sink.
    const SinkId id = state.nextSink++;
    state.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(SinkId id) {
    auto& sinks = State().sinks;
    std::erase_if(sinks, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace platform
