/*
 * Numbers the two banner sizes and pairs each with its name.
 */
#pragma once

#include <array>
#include <cstdint>

#include "platform/object/EnumNames.h"

namespace VantrelInteractive::Coinvale {

/// Size of network banners.
enum class BannerSizes : std::int32_t {
    SMART = 0,
    STANDARD = 1,
};

// The argument's value is ignored; its type alone chooses this table among the enums.
constexpr auto EnumNames(BannerSizes) {
    using E = platform::EnumEntry<BannerSizes>;
    return std::array{E{BannerSizes::SMART, "SMART"}, E{BannerSizes::STANDARD, "STANDARD"}};
}

}  // namespace VantrelInteractive::Coinvale
