/*
 * Turns the argument list into a run to make, or into a text and exit code when the game is not to
 * run. The Declare functions bind flags to the fields of one local options object, so parsing
 * fills it in place, and validators or Refuse reject bad text with a message that quotes it. Rules
 * that involve two flags are checked separately in CheckWindowFlags. Optional fields stay empty
 * when their flag is absent, which lets the caller keep its own defaults.
 */
#include "CommandLine.h"

#include <charconv>

#include "platform/cli/FlagParser.h"
#include "platform/net/ServerAddress.h"
#include "platform/storage/Application.h"

namespace app {
namespace {

using platform::FlagParser;

// Accepts digits that fill the whole text. "12a" stops at the "a" and is refused by the end check;
// an empty text, a sign, a leading space or a number beyond 64 bits is refused too.
std::optional<std::uint64_t> ParseCount(const std::string& text) {
    std::uint64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// FRAME:FILE with a frame from 1 and a file name.
std::optional<CommandLine::Screenshot> ParseScreenshot(const std::string& text) {
    // The first colon splits the text, so the file name may hold more of them: "30:C:/a.png" gives
    // frame 30 and "C:/a.png". With nothing before the colon, ParseCount refuses the empty frame.
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos || colon + 1 == text.size()) return std::nullopt;
    const std::optional<std::uint64_t> frame = ParseCount(text.substr(0, colon));
    if (!frame || *frame == 0) return std::nullopt;
    return CommandLine::Screenshot{*frame, text.substr(colon + 1)};
}

// Matches are exact and case-sensitive, so "Info" is refused.
std::optional<platform::LogLevel> ParseLevel(const std::string& text) {
    if (text == "info") return platform::LogLevel::Info;
    if (text == "warning") return platform::LogLevel::Warning;
    if (text == "error") return platform::LogLevel::Error;
    return std::nullopt;
}

// An empty string from the check means the value is accepted; other text is the error message.
CLI::Validator WholeNumber() {
    return FlagParser::Check([](const std::string& value) -> std::string {
        return ParseCount(value) ? "" : "needs a whole number, not '" + value + "'";
    });
}

/// An empty value would name no scene or file.
CLI::Validator Named(const std::string& what) {
    // The text is captured by value because the validator is called during parsing, after this
    // function has returned.
    return FlagParser::Check(
        [what](const std::string& value) { return value.empty() ? "needs " + what : ""; });
}

// A day: longer than any time-out, so every request fails at its time-out.
constexpr std::uint64_t kLongestLatencyMs = 86'400'000;

void DeclareLatencyFlag(CLI::App& flags, CommandLine& options) {
    flags
        .add_option_function<std::string>(
            "--net-latency",
            [&options](const std::string& value) {
                const auto ms = ParseCount(value);
                // The line after this check dereferences ms, so it relies on Refuse not returning.
                // The limit is inclusive: 86400000 passes and 86400001 is refused.
                if (!ms || *ms > kLongestLatencyMs)
                    FlagParser::Refuse("--net-latency", "needs a whole number of milliseconds up to " +
                                                            std::to_string(kLongestLatencyMs) + ", not '" +
                                                            value + "'");
                options.netLatency = std::chrono::milliseconds(*ms);
            },
            "Each web reply reaches the game no earlier than MS milliseconds after its request left")
        ->type_name("MS")
        ->default_str("0");
}

CLI::Validator WebAddress() {
    return FlagParser::Check([](const std::string& value) -> std::string {
        if (platform::ServerAddress::IsWebAddress(value)) return "";
        return "needs an http:// or https:// address, not '" + value + "'";
    });
}

void DeclareRunFlags(CLI::App& flags, CommandLine& options) {
    flags.add_flag("--headless", options.headless,
                   "No window or sound; a simulated clock of 1/60 s frames, no waiting");
    // The check sees the text before it is converted, so "-5" gets this message. Zero passes, and
    // a headless run then ends without stepping a frame.
    flags.add_option("--frames", options.frames, "Stop after N frames with exit code 0")
        ->type_name("N")
        ->check(WholeNumber());
    // The default given here is help text alone. Without the flag dataDir stays empty, and RunGame
    // then leaves DataFolder untouched; --server and --region-url work the same way.
    flags
        .add_option("--data-dir", options.dataDir,
                    "Preferences and saved progress ($XDG_DATA_HOME: ~/.local/share)")
        ->type_name("DIR")
        ->default_str("$XDG_DATA_HOME/VantrelInteractive/Ricochet");
    // Captures the field's present value for the help, so changing the initializer in CommandLine
    // also changes the default shown.
    flags.add_option("--assets", options.assets, "The content folder")
        ->type_name("DIR")
        ->capture_default_str();
    flags.add_option("--scene", options.scene, "Start in the content folder's Scenes/NAME.json")
        ->type_name("NAME")
        ->capture_default_str()
        ->check(Named("a scene name"));
    flags.add_option("--server", options.server, "The publisher's server")
        ->type_name("URL")
        ->default_str(platform::ServerAddress::Base())
        ->check(WebAddress());
    flags.add_option("--region-url", options.regionUrl, "The consent step's region endpoint")
        ->type_name("URL")
        ->default_str(platform::ServerAddress::Region())
        ->check(WebAddress());
    DeclareLatencyFlag(flags, options);
}

void DeclareInputFlags(CLI::App& flags, CommandLine& options) {
    flags.add_option("--input", options.input, "Replay a script of touches and key presses, by frame")
        ->type_name("FILE")
        ->check(Named("a file name"));
    flags
        .add_option("--record", options.record, "Write the window's touches and key presses as such a script")
        ->type_name("FILE")
        ->check(Named("a file name"));
}

// What the run shows and writes.
void DeclareOutputFlags(CLI::App& flags, CommandLine& options) {
    flags.add_flag("--portrait", options.portrait, "A 720 x 1280 screen, held upright, not 1280 x 720");
    // The flag may be repeated, and TakeAll keeps all the values. Without allow_extra_args(false)
    // a list option would also swallow plain arguments that follow its value.
    flags
        .add_option_function<std::vector<std::string>>(
            "--screenshot",
            [&options](const std::vector<std::string>& values) {
                for (const std::string& value : values) {
                    const auto screenshot = ParseScreenshot(value);
                    if (!screenshot)
                        FlagParser::Refuse("--screenshot",
                                           "needs FRAME:FILE with a frame from 1, not '" + value + "'");
                    options.screenshots.push_back(*screenshot);
                }
            },
            "Write frame FRAME (counted from 1) as a PNG and run on; give it once per picture")
        ->type_name("FRAME:FILE")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->allow_extra_args(false);
    flags
        .add_option_function<std::string>(
            "--log-level",
            [&options](const std::string& value) {
                const auto level = ParseLevel(value);
                // As with the latency flag, Refuse must not return, since level is dereferenced
                // next.
                if (!level)
                    FlagParser::Refuse("--log-level", "must be info, warning or error, not '" + value + "'");
                options.logLevel = *level;
            },
            "The lowest level of log line written")
        ->type_name("info|warning|error")
        ->default_str("info");
}

// A headless run draws nothing, so a screenshot of it would be a failure passed off as a picture.
void CheckWindowFlags(const CommandLine& options) {
    if (options.headless && !options.screenshots.empty())
        FlagParser::Refuse("--screenshot", "needs a window; leave out --headless");
    if (options.headless && options.record)
        FlagParser::Refuse("--record", "needs a window to record from; leave out --headless");
}

}  // namespace

CommandLine::Result CommandLine::Parse(const std::vector<std::string>& arguments) {
    // Declared before the parser and filled through references held by the flags, so it must stay
    // in place until parsing is done.
    CommandLine options;
    FlagParser parser("ricochet", "Ricochet, a 3D shooter: the game, windowed or headless.",
                      platform::Application::Version());
    DeclareRunFlags(parser.flags(), options);
    DeclareInputFlags(parser.flags(), options);
    DeclareOutputFlags(parser.flags(), options);
    parser.flags().footer(
        "Exit codes: 0 at the end of --frames or on a quit; 1 for a scene, window or screenshot that fails;\n"
        "2 for a refused command line or input script. README.md lists the input script's commands.");
    // The window check compares several flags, so it is passed as a callback for the whole command
    // line instead of being tied to one flag.
    auto outcome = parser.Parse(arguments, [&options] { CheckWindowFlags(options); });
    // Help, version and refusals all leave here without options, and the exit code tells them
    // apart.
    if (!outcome.run) return {std::nullopt, std::move(outcome.output), outcome.exitCode};
    return {options, {}, 0};
}

}  // namespace app
