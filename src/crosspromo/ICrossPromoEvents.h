#pragma once

#include <string_view>

#include "core/AdTypes.h"

namespace VantrelInteractive::Coinvale {

/// Where the house-ad views report what the player saw and tapped: the mediation object, which owns the
/// house-ad client and passes the reports on to analytics.
class ICrossPromoEvents {
public:
    virtual void CrossPromoAdDisplayed(Shared::AdTypes adType, std::string_view ApplicationName) = 0;
    virtual void CrossPromoAdClicked(Shared::AdTypes adType, std::string_view ApplicationName) = 0;

protected:
    ~ICrossPromoEvents() = default;
};

}  // namespace VantrelInteractive::Coinvale
