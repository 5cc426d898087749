#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/log/Log.h"

namespace app {

/// The game's command line. `--help` and `--version` answer instead of running; unknown flags and bad
/// values are refused with a usage line.
struct CommandLine {
    bool headless = false;
    std::optional<std::uint64_t> frames;  ///< stop after this many frames (exit code 0)
    std::optional<std::string> dataDir;
    std::string assets = "assets";
    std::string scene = "SplashScreen";
    std::optional<std::string> input;      ///< a script of touches and key presses to replay by frame
    std::optional<std::string> record;     ///< writes the window's touches and key presses as such a script
    std::optional<std::string> server;     ///< the publisher's server instead of the build's
    std::optional<std::string> regionUrl;  ///< the region endpoint instead of the build's
    bool portrait = false;                 ///< a 720 × 1280 screen, which the game reads as portrait
    struct Screenshot {
        std::uint64_t frame;  ///< counted from 1
        std::string file;
    };
    std::vector<Screenshot> screenshots;  ///< PNGs of those frames, one per --screenshot; windowed runs only
    /// The least time a web reply takes to reach the game, as on a phone's network.
    std::chrono::milliseconds netLatency{0};
    platform::LogLevel logLevel = platform::LogLevel::Info;

    struct Result;
    static Result Parse(const std::vector<std::string>& arguments);
};

struct CommandLine::Result {
    std::optional<CommandLine> options;  ///< the run to make; none when the game is not to run
    std::string output;  ///< without options: the help or the version (exit code 0), or the refusal (2)
    int exitCode = 0;
};

}  // namespace app
