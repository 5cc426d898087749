#pragma once

#include <array>
#include <cstdint>

#include "platform/object/EnumNames.h"

namespace VantrelInteractive::Coinvale {

/// The ad kinds of the mediation settings; kept for the settings' vocabulary.
enum class NetworkAdType : std::int32_t {
    Banner = 0,
    Interstitial = 1,
    RewardedVideo = 2,
    NativeAd = 3,
};

constexpr auto EnumNames(NetworkAdType) {
    using E = platform::EnumEntry<NetworkAdType>;
    return std::array{E{NetworkAdType::Banner, "Banner"}, E{NetworkAdType::Interstitial, "Interstitial"},
                      E{NetworkAdType::RewardedVideo, "RewardedVideo"},
                      E{NetworkAdType::NativeAd, "NativeAd"}};
}

}  // namespace VantrelInteractive::Coinvale
