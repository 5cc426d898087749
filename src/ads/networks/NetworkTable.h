#pragma once

#include "ads/networks/NetworkRule.h"
#include "ads/settings/BannerAdvertType.h"
#include "ads/settings/InterstitialAdvertType.h"
#include "ads/settings/NativeAdvertType.h"
#include "ads/settings/RewardedAdvertType.h"

namespace VantrelInteractive::Coinvale {

/// For every network choice of every ad kind: which adapter serves it, when it counts as ready and
/// whether a miss asks it to load. A choice whose adapter is not built is simply never ready.
class NetworkTable {
public:
    static NetworkRule For(BannerAdvertType advert);
    static NetworkRule For(InterstitialAdvertType advert);
    static NetworkRule For(RewardedAdvertType advert);
    static NetworkRule For(NativeAdvertType advert);
};

}  // namespace VantrelInteractive::Coinvale
