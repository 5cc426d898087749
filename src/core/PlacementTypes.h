/*
 * A three-value enum with a compile-time table of its names.
 */
#pragma once

#include <array>
#include <cstdint>

#include "platform/object/EnumNames.h"

namespace VantrelInteractive::Shared {

enum class PlacementTypes : std::int32_t {
    // These are plain values, not flags: Network | CrossPromo gives 1, not Both, so compare by
    // equality.
    Network = 0,
    CrossPromo = 1,
    Both = 2,
};

constexpr auto EnumNames(PlacementTypes) {
    using E = platform::EnumEntry<PlacementTypes>;
    return std::array{E{PlacementTypes::Network, "Network"}, E{PlacementTypes::CrossPromo, "CrossPromo"},
                      E{PlacementTypes::Both, "Both"}};
}

}  // namespace VantrelInteractive::Shared
