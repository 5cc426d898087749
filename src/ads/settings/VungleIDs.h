/*
 * Keeps the Vungle app identifier with the placements of the two ad kinds it serves, and lists
 * them by name for a visitor.
 */
#pragma once

#include <string>
#include <utility>

namespace VantrelInteractive::Coinvale {

/// Vungle identifiers of one store platform.
struct VungleIDs {
    std::string AppID;
    std::string InterstitialPlacementID;
    std::string RewardedVideoPlacementID;

    VungleIDs() = default;
    // The interstitial placement comes before the rewarded one; both are strings, so a swap would
    // compile.
    VungleIDs(std::string appID, std::string interstitialPlacementID, std::string rewardedVideoPlacementID)
        : AppID(std::move(appID)),
          InterstitialPlacementID(std::move(interstitialPlacementID)),
          RewardedVideoPlacementID(std::move(rewardedVideoPlacementID)) {}

    template <class V>
    void Fields(V& v) {
        v("AppID", AppID);
        v("InterstitialPlacementID", InterstitialPlacementID);
        v("RewardedVideoPlacementID", RewardedVideoPlacementID);
    }
};

}  // namespace VantrelInteractive::Coinvale
