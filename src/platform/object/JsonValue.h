#pragma once

// Private to the engine's JSON translation units: including nlohmann-json costs seconds of build time.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

/// Ordered keys (files keep the declaration order) and 32-bit floats (0.1f prints as 0.1).
using JsonValue = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                       std::uint64_t, float>;

/// The parsed text, or none with `error` set to "not valid JSON: <where and why>".
inline std::optional<JsonValue> ParseJson(std::string_view text, std::string& error) {
    try {
        return JsonValue::parse(text);
    } catch (const JsonValue::exception& e) {
        error = std::string("not valid JSON: ") + e.what();
        return std::nullopt;
    }
}

}  // namespace platform
