#pragma once

#include <vector>

#include "ads/settings/BannerAdSequence.h"
#include "ads/settings/InterstitialAdSequence.h"
#include "ads/settings/NativeAdSequence.h"
#include "ads/settings/RewardedAdSequence.h"

namespace VantrelInteractive::Tavrik {

/// The four placement-sequence lists rebuilt from a network-data reply, each replacing its kind whole.
struct NetworkSequences {
    std::vector<Coinvale::BannerAdSequence> Banner;
    std::vector<Coinvale::InterstitialAdSequence> Interstitial;
    std::vector<Coinvale::RewardedAdSequence> RewardedVideo;
    std::vector<Coinvale::NativeAdSequence> Native;
};

}  // namespace VantrelInteractive::Tavrik
