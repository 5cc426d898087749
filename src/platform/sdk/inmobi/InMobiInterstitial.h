#pragma once

#include <string>

#include "platform/sdk/inmobi/InMobiAd.h"

namespace platform::sdk::inmobi {

/// An InMobi interstitial of one placement.
class InMobiInterstitial final : public InMobiAd {
public:
    explicit InMobiInterstitial(std::string placementId)
        : InMobiAd(std::move(placementId), AdKind::Interstitial) {}
};

}  // namespace platform::sdk::inmobi
