/*
 * Numbers the two banner edges and pairs each with its name.
 */
#pragma once

#include <array>
#include <cstdint>

#include "platform/object/EnumNames.h"

namespace VantrelInteractive::Coinvale {

/// Screen edge of network banners.
enum class BannerPositions : std::int32_t {
    TOP = 0,
    BOTTOM = 1,
};

// The argument serves only to pick this enum's overload; each call returns the whole table.
constexpr auto EnumNames(BannerPositions) {
    using E = platform::EnumEntry<BannerPositions>;
    return std::array{E{BannerPositions::TOP, "TOP"}, E{BannerPositions::BOTTOM, "BOTTOM"}};
}

}  // namespace VantrelInteractive::Coinvale
