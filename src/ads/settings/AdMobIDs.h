/*
 * Groups one platform's AdMob app identifier with an ad unit for each of the four ad kinds, and
 * lists them by name for a visitor.
 */
#pragma once

#include <string>
#include <utility>

namespace VantrelInteractive::Coinvale {

/// AdMob identifiers of one store platform; an empty ad unit is never requested.
struct AdMobIDs {
    std::string AppID;
    std::string BannerAdUnit;
    std::string InterstitalAdUnit;
    std::string RewardedVideoAdUnit;
    std::string NativeAdvancedAdUnit;

    AdMobIDs() = default;
    // All five parameters are strings, so the compiler accepts them in any order; a swapped pair
    // would put one kind's ad unit under another.
    AdMobIDs(std::string appID, std::string bannerAdUnit, std::string interstitalAdUnit,
             std::string rewardedVideoAdUnit, std::string nativeAdvancedAdUnit)
        : AppID(std::move(appID)),
          BannerAdUnit(std::move(bannerAdUnit)),
          InterstitalAdUnit(std::move(interstitalAdUnit)),
          RewardedVideoAdUnit(std::move(rewardedVideoAdUnit)),
          NativeAdvancedAdUnit(std::move(nativeAdvancedAdUnit)) {}

    template <class V>
    void Fields(V& v) {
        v("AppID", AppID);
        v("BannerAdUnit", BannerAdUnit);
        // The key repeats the member's spelling exactly; changing one does not change the other.
        v("InterstitalAdUnit", InterstitalAdUnit);
        v("RewardedVideoAdUnit", RewardedVideoAdUnit);
        v("NativeAdvancedAdUnit", NativeAdvancedAdUnit);
    }
};

}  // namespace VantrelInteractive::Coinvale
