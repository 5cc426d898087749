#pragma once

#include <vector>

#include "core/CurrencyTypes.h"
#include "gameplay/controller/RewardInfo.h"

namespace VantrelInteractive::Tavrik::GameController {

/// One reward kind of a level: coins are added to the saved balance, other rewards only shown.
struct RewardData {
    CurrencyTypes RewardType = CurrencyTypes::Coins;
    /// Checked in list order; the last band that holds the share of time left sets the amount.
    std::vector<RewardInfo> RewardConditions;

    template <class V>
    void Fields(V& v) {
        v("RewardType", RewardType);
        v("RewardConditions", RewardConditions);
    }
};

}  // namespace VantrelInteractive::Tavrik::GameController
