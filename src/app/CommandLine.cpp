#include "CommandLine.h"

#include <charconv>

namespace app {
namespace {

std::optional<std::uint64_t> ParseCount(const std::string& text) {
    std::uint64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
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
           "[--input FILE] [--log-level info|warning|error]";
}

CommandLine::Result CommandLine::Parse(const std::vector<std::string>& arguments) {
    CommandLine options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        if (flag == "--headless") {
            options.headless = true;
            continue;
        }
        const bool takesValue = flag == "--frames" || flag == "--data-dir" || flag == "--assets" ||
                                flag == "--scene" || flag == "--input" || flag == "--log-level";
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
        } else if (flag == "--input") {
            if (value.empty()) return {std::nullopt, "--input needs a file name"};
            options.input = value;
        } else {
            auto level = ParseLevel(value);
            if (!level) return {std::nullopt, "--log-level must be info, warning or error, not '" + value + "'"};
            options.logLevel = *level;
        }
    }
    return {options, {}};
}

}  // namespace app
