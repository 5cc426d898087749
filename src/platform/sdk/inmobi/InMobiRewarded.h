#pragma once

#include <string>

#include "platform/sdk/inmobi/InMobiAd.h"

namespace platform::sdk::inmobi {

/// An InMobi rewarded ad of one placement; `OnAdRewardActionCompleted` says the user earned it.
class InMobiRewarded final : public InMobiAd {
public:
    explicit InMobiRewarded(std::string placementId) : InMobiAd(std::move(placementId), AdKind::Rewarded) {}
};

}  // namespace platform::sdk::inmobi
