#pragma once

#include <cstdint>
#include <string>

#include "ads/networks/AdActivity.h"

namespace VantrelInteractive::Coinvale {

/// One kind of ad of one network: its last activity and how often it was shown and paid.
struct AdKindStatus {
    AdActivity Last = AdActivity::None;
    /// The SDK's text for the last failed load; empty once something else happened.
    std::string Error;
    std::int32_t Shown = 0;
    std::int32_t Rewarded = 0;
};

}  // namespace VantrelInteractive::Coinvale
