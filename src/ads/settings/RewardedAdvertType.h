/*
 * Numbers the choices for a rewarded-video placement and pairs each with its name. The networks
 * carry the same numbers as in InterstitialAdvertType, from AdMob at 1 to Vungle at 9, but not
 * those of BannerAdvertType.
 */
#pragma once

#include <array>
#include <cstdint>

#include "platform/object/EnumNames.h"

namespace VantrelInteractive::Coinvale {

/// The networks that may serve a rewarded-video placement.
enum class RewardedAdvertType : std::int32_t {
    // Stands for no network; NetworkTable gives it a rule that is never ready and asks for no
    // load.
    NONE = 0,
    ADMOBREWARDEDVIDEO = 1,
    ADCOLONYREWARDEDVIDEO = 2,
    APPLOVINREWARDEDVIDEO = 3,
    FACEBOOKREWARDEDVIDEO = 4,
    INMOBIREWARDEDVIDEO = 5,
    IRONSOURCEREWARDEDVIDEO = 6,
    LEADBOLTREWARDEDVIDEO = 7,
    UNITYADSREWARDEDVIDEO = 8,
    VUNGLEREWARDEDVIDEO = 9,
};

constexpr auto EnumNames(RewardedAdvertType) {
    using E = platform::EnumEntry<RewardedAdvertType>;
    // Each name is written out by hand beside its value. A new member needs an entry here too,
    // because the array's size is deduced and a gap raises no compile error.
    return std::array{E{RewardedAdvertType::NONE, "NONE"},
                      E{RewardedAdvertType::ADMOBREWARDEDVIDEO, "ADMOBREWARDEDVIDEO"},
                      E{RewardedAdvertType::ADCOLONYREWARDEDVIDEO, "ADCOLONYREWARDEDVIDEO"},
                      E{RewardedAdvertType::APPLOVINREWARDEDVIDEO, "APPLOVINREWARDEDVIDEO"},
                      E{RewardedAdvertType::FACEBOOKREWARDEDVIDEO, "FACEBOOKREWARDEDVIDEO"},
                      E{RewardedAdvertType::INMOBIREWARDEDVIDEO, "INMOBIREWARDEDVIDEO"},
                      E{RewardedAdvertType::IRONSOURCEREWARDEDVIDEO, "IRONSOURCEREWARDEDVIDEO"},
                      E{RewardedAdvertType::LEADBOLTREWARDEDVIDEO, "LEADBOLTREWARDEDVIDEO"},
                      E{RewardedAdvertType::UNITYADSREWARDEDVIDEO, "UNITYADSREWARDEDVIDEO"},
                      E{RewardedAdvertType::VUNGLEREWARDEDVIDEO, "VUNGLEREWARDEDVIDEO"}};
}

}  // namespace VantrelInteractive::Coinvale
