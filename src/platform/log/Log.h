#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

const char* LogLevelName(LogLevel level);

/// The engine's log. Lines go to stderr (at or above the minimum level) and to every attached sink
/// (always, whatever the minimum level), so tests can read what the engine and the game reported.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;
    using SinkId = int;

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();
    /// Whether stderr receives lines at all; tests turn it off and read a capture instead.
    static void SetConsoleEnabled(bool enabled);

    static SinkId AddSink(Sink sink);
    static void RemoveSink(SinkId id);
};

}  // namespace platform
