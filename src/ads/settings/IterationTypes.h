#pragma once

#include <array>
#include <cstdint>

#include "platform/object/EnumNames.h"

namespace VantrelInteractive::Coinvale {

/// How a placement's network list is walked: always from the front, or in rotation.
enum class IterationTypes : std::int32_t {
    Sequential = 0,
    RoundRobin = 1,
};

constexpr auto EnumNames(IterationTypes) {
    using E = platform::EnumEntry<IterationTypes>;
    return std::array{E{IterationTypes::Sequential, "Sequential"},
                      E{IterationTypes::RoundRobin, "RoundRobin"}};
}

}  // namespace VantrelInteractive::Coinvale
