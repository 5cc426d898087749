/*
 * Holds one platform's AdColony app and zone identifiers as text and offers them by name to a
 * visitor.
 */
#pragma once

#include <string>
#include <utility>

namespace VantrelInteractive::Coinvale {

/// AdColony identifiers of one store platform.
struct AdColonyIDs {
    std::string AppID;
    std::string InterstitalZoneID;
    std::string RewardedZoneID;

    AdColonyIDs() = default;
    AdColonyIDs(std::string appID, std::string interstitalZoneID, std::string rewardedZoneID)
        : AppID(std::move(appID)),
          InterstitalZoneID(std::move(interstitalZoneID)),
          RewardedZoneID(std::move(rewardedZoneID)) {}

    template <class V>
    void Fields(V& v) {
        v("AppID", AppID);
        // The visitor knows the member only by this text, so correcting the spelling here would
        // change the key.
        v("InterstitalZoneID", InterstitalZoneID);
        v("RewardedZoneID", RewardedZoneID);
    }
};

}  // namespace VantrelInteractive::Coinvale
