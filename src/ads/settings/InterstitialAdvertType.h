/*
 * Numbers the choices for an interstitial placement and pairs each with its name. The numbers and
 * the names are two separate ways to identify a choice, so a change to either can affect settings
 * that hold it.
 */
#pragma once

#include <array>
#include <cstdint>

#include "platform/object/EnumNames.h"

namespace VantrelInteractive::Coinvale {

/// The networks that may serve an interstitial placement. Two members are spelt without the
/// I of "INTERSTITIAL", as published settings store them.
enum class InterstitialAdvertType : std::int32_t {
    // Zero is also what a value-initialised variable holds, and NetworkTable answers it with a
    // rule that is never ready.
    NONE = 0,
    // The number holds for this ad kind only: 2 is AdColony here but AppLovin among the banners,
    // so values must not be cast across enums.
    ADMOBSTATICNTERSTITIAL = 1,
    ADCOLONYVIDEOINTERSTITIAL = 2,
    APPLOVINVIDEOINTERSTITIAL = 3,
    FACEBOOKINTERSTITIAL = 4,
    INMOBIINTERSTITIAL = 5,
    IRONSOURCEINTERSTITIAL = 6,
    LEADBOLTSTATICNTERSTITIAL = 7,
    UNITYADSVIDEOINTERSTITIAL = 8,
    VUNGLEVIDEOINTERSTITIAL = 9,
};

// Only the parameter's type matters, as it selects this overload.
constexpr auto EnumNames(InterstitialAdvertType) {
    using E = platform::EnumEntry<InterstitialAdvertType>;
    return std::array{E{InterstitialAdvertType::NONE, "NONE"},
                      E{InterstitialAdvertType::ADMOBSTATICNTERSTITIAL, "ADMOBSTATICNTERSTITIAL"},
                      E{InterstitialAdvertType::ADCOLONYVIDEOINTERSTITIAL, "ADCOLONYVIDEOINTERSTITIAL"},
                      E{InterstitialAdvertType::APPLOVINVIDEOINTERSTITIAL, "APPLOVINVIDEOINTERSTITIAL"},
                      E{InterstitialAdvertType::FACEBOOKINTERSTITIAL, "FACEBOOKINTERSTITIAL"},
                      E{InterstitialAdvertType::INMOBIINTERSTITIAL, "INMOBIINTERSTITIAL"},
                      E{InterstitialAdvertType::IRONSOURCEINTERSTITIAL, "IRONSOURCEINTERSTITIAL"},
                      E{InterstitialAdvertType::LEADBOLTSTATICNTERSTITIAL, "LEADBOLTSTATICNTERSTITIAL"},
                      E{InterstitialAdvertType::UNITYADSVIDEOINTERSTITIAL, "UNITYADSVIDEOINTERSTITIAL"},
                      E{InterstitialAdvertType::VUNGLEVIDEOINTERSTITIAL, "VUNGLEVIDEOINTERSTITIAL"}};
}

}  // namespace VantrelInteractive::Coinvale
