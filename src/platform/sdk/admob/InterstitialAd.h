#pragma once

#include <string>

#include "platform/sdk/admob/FullScreenAd.h"

namespace platform::sdk::admob {

/// An AdMob interstitial of one ad unit.
class InterstitialAd final : public FullScreenAd {
public:
    explicit InterstitialAd(std::string adUnit) : FullScreenAd(std::move(adUnit), AdKind::Interstitial) {}
};

}  // namespace platform::sdk::admob
