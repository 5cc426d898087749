#include "CommandLine.h"

#include <charconv>

#include "platform/net/ServerAddress.h"

namespace app {
namespace {

std::optional<std::uint64_t> ParseCount(const std::string& text) {
    std::uint64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// FRAME:FILE with a frame from 1 and a file name.
std::optional<CommandLine::Screenshot> ParseScreenshot(const std::string& text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos || colon + 1 == text.size()) return std::nullopt;
    const std::optional<std::uint64_t> frame = ParseCount(text.substr(0, colon));
    if (!frame || *frame == 0) return std::nullopt;
    return CommandLine::Screenshot{*frame, text.substr(colon + 1)};
}

std::optional<platform::LogLevel> ParseLevel(const std::string& text) {
    if (text == "info") return platform::LogLevel::Info;
    if (text == "warning") return platform::LogLevel::Warning;
    if (text == "error") return platform::LogLevel::Error;
    return std::nullopt;
}

}  // namespace

const char* CommandLine::Usage() {
    return "usage: ricochet [--headless] [--frames N] [--data-dir DIR] [--assets DIR] [--scene NAME] "
           "[--server URL] [--region-url URL] [--input FILE] [--record FILE] [--portrait] "
           "[--screenshot FRAME:FILE] [--log-level info|warning|error]";
}

CommandLine::Result CommandLine::Parse(const std::vector<std::string>& arguments) {
    CommandLine options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        if (flag == "--headless") {
            options.headless = true;
            continue;
        }
        if (flag == "--portrait") {
            options.portrait = true;
            continue;
        }
        const bool takesValue = flag == "--frames" || flag == "--data-dir" || flag == "--assets" ||
                                flag == "--scene" || flag == "--input" || flag == "--record" ||
                                flag == "--server" || flag == "--region-url" || flag == "--screenshot" ||
                                flag == "--log-level";
        if (!takesValue) return {std::nullopt, "unknown option '" + flag + "'"};
        if (i + 1 >= arguments.size()) return {std::nullopt, flag + " needs a value"};
        const std::string& value = arguments[++i];
        if (flag == "--frames") {
            options.frames = ParseCount(value);
            if (!options.frames) return {std::nullopt, "--frames needs a whole number, not '" + value + "'"};
        } else if (flag == "--data-dir") {
            options.dataDir = value;
        } else if (flag == "--assets") {
            options.assets = value;
        } else if (flag == "--scene") {
            if (value.empty()) return {std::nullopt, "--scene needs a scene name"};
            options.scene = value;
        } else if (flag == "--server" || flag == "--region-url") {
            if (!platform::ServerAddress::IsWebAddress(value))
                return {std::nullopt, flag + " needs an http:// or https:// address, not '" + value + "'"};
            (flag == "--server" ? options.server : options.regionUrl) = value;
        } else if (flag == "--input") {
            if (value.empty()) return {std::nullopt, "--input needs a file name"};
            options.input = value;
        } else if (flag == "--record") {
            if (value.empty()) return {std::nullopt, "--record needs a file name"};
            options.record = value;
        } else if (flag == "--screenshot") {
            options.screenshot = ParseScreenshot(value);
            if (!options.screenshot)
                return {std::nullopt,
                        "--screenshot needs FRAME:FILE with a frame from 1, not '" + value + "'"};
        } else {
            auto level = ParseLevel(value);
            if (!level)
                return {std::nullopt, "--log-level must be info, warning or error, not '" + value + "'"};
            options.logLevel = *level;
        }
    }
    // A headless run draws nothing, so a screenshot of it would be a failure passed off as a picture.
    if (options.headless && options.screenshot)
        return {std::nullopt, "--screenshot needs a window; leave out --headless"};
    if (options.headless && options.record)
        return {std::nullopt, "--record needs a window to record from; leave out --headless"};
    return {options, {}};
}

}  // namespace app
