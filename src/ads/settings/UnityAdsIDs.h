#pragma once

#include <string>
#include <utility>

namespace VantrelInteractive::Coinvale {

/// Unity Ads identifiers of one store platform.
struct UnityAdsIDs {
    std::string AppID;

    UnityAdsIDs() = default;
    explicit UnityAdsIDs(std::string appID) : AppID(std::move(appID)) {}

    template <class V>
    void Fields(V& v) {
        v("AppID", AppID);
    }
};

}  // namespace VantrelInteractive::Coinvale
