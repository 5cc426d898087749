/*
 * Defines the ad kinds with fixed numeric values and a compile-time table pairing each value with
 * its name.
 */
#pragma once

#include <array>
#include <cstdint>

#include "platform/object/EnumNames.h"

namespace VantrelInteractive::Shared {

/// Kinds of cross-promotion ad; no member has the value 0.
enum class AdTypes : std::int32_t {
    ICON = 1,
    INTERSTITIAL = 2,
    NATIVE = 3,
    VIDEO = 4,
    BANNER = 5,
    REWARDED = 6,
};

// Only the parameter's type matters, to pick the overload; a new member needs an entry here too.
constexpr auto EnumNames(AdTypes) {
    using E = platform::EnumEntry<AdTypes>;
    return std::array{E{AdTypes::ICON, "ICON"},     E{AdTypes::INTERSTITIAL, "INTERSTITIAL"},
                      E{AdTypes::NATIVE, "NATIVE"}, E{AdTypes::VIDEO, "VIDEO"},
                      E{AdTypes::BANNER, "BANNER"}, E{AdTypes::REWARDED, "REWARDED"}};
}

}  // namespace VantrelInteractive::Shared
