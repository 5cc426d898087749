/*
 * Numbers the choices for a banner placement and pairs each with its name.
 */
#pragma once

#include <array>
#include <cstdint>

#include "platform/object/EnumNames.h"

namespace VantrelInteractive::Coinvale {

/// The networks that may serve a banner placement.
enum class BannerAdvertType : std::int32_t {
    // The values are per ad kind and not shared: AppLovin is 2 here but 3 among the interstitials.
    NONE = 0,
    ADMOBBANNER = 1,
    APPLOVINBANNER = 2,
    FACEBOOKBANNER = 3,
    INMOBIBANNER = 4,
    IRONSOURCEBANNER = 5,
    UNITYADSBANNER = 6,
};

// The unnamed parameter only selects the overload by type; its value is not read.
constexpr auto EnumNames(BannerAdvertType) {
    using E = platform::EnumEntry<BannerAdvertType>;
    // The array takes its size from the entries, so a member left out still compiles but has no
    // name.
    return std::array{E{BannerAdvertType::NONE, "NONE"},
                      E{BannerAdvertType::ADMOBBANNER, "ADMOBBANNER"},
                      E{BannerAdvertType::APPLOVINBANNER, "APPLOVINBANNER"},
                      E{BannerAdvertType::FACEBOOKBANNER, "FACEBOOKBANNER"},
                      E{BannerAdvertType::INMOBIBANNER, "INMOBIBANNER"},
                      E{BannerAdvertType::IRONSOURCEBANNER, "IRONSOURCEBANNER"},
                      E{BannerAdvertType::UNITYADSBANNER, "UNITYADSBANNER"}};
}

}  // namespace VantrelInteractive::Coinvale
