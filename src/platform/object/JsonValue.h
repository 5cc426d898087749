#pragma once

// Private to the engine's JSON translation units: including nlohmann-json costs seconds of build time.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

/// Ordered keys (files keep the declaration order) and 32-bit floats (0.1f prints as 0.1).
using JsonValue = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                       std::uint64_t, float>;

}  // namespace platform
