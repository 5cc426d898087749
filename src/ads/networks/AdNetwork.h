/*
 * Numbers the mediated networks from 0 without gaps and pairs each value with its text, so a value
 * can serve as an index below kAdNetworkCount.
 */
#pragma once

#include <array>
#include <cstdint>

#include "platform/object/EnumNames.h"

namespace VantrelInteractive::Coinvale {

/// The ad networks behind the mediation, in the order their adapters are created and set up.
enum class AdNetwork : std::int32_t {
    AdMob = 0,
    AdColony = 1,
    AppLovin = 2,
    FacebookAds = 3,
    InMobi = 4,
    IronSource = 5,
    Leadbolt = 6,
    UnityAds = 7,
    Vungle = 8,
};

// Must equal the last enumerator plus one: Vungle is 8, so 9. A new network changes the enum, this
// count and the name table together.
inline constexpr std::size_t kAdNetworkCount = 9;

constexpr auto EnumNames(AdNetwork) {
    using E = platform::EnumEntry<AdNetwork>;
    return std::array{E{AdNetwork::AdMob, "AdMob"},       E{AdNetwork::AdColony, "AdColony"},
                      E{AdNetwork::AppLovin, "AppLovin"}, E{AdNetwork::FacebookAds, "FacebookAds"},
                      E{AdNetwork::InMobi, "InMobi"},     E{AdNetwork::IronSource, "IronSource"},
                      E{AdNetwork::Leadbolt, "Leadbolt"}, E{AdNetwork::UnityAds, "UnityAds"},
                      E{AdNetwork::Vungle, "Vungle"}};
}

}  // namespace VantrelInteractive::Coinvale
