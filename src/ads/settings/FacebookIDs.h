/*
 * Keeps one Facebook placement identifier per ad kind and lists them by name for a visitor; unlike
 * AdMobIDs it has no app identifier.
 */
#pragma once

#include <string>
#include <utility>

namespace VantrelInteractive::Coinvale {

/// Facebook Audience Network placement identifiers of one store platform.
struct FacebookIDs {
    std::string BannerID;
    std::string InterstitalID;
    std::string RewardedVideoID;
    std::string NativeAdID;

    FacebookIDs() = default;
    // The four strings follow the member order, and a mix-up between them would compile unnoticed.
    FacebookIDs(std::string bannerID, std::string interstitalID, std::string rewardedVideoID,
                std::string nativeAdID)
        : BannerID(std::move(bannerID)),
          InterstitalID(std::move(interstitalID)),
          RewardedVideoID(std::move(rewardedVideoID)),
          NativeAdID(std::move(nativeAdID)) {}

    template <class V>
    void Fields(V& v) {
        v("BannerID", BannerID);
        // This key lacks an I, as the member does, and has to stay as it is for data written under
        // it.
        v("InterstitalID", InterstitalID);
        v("RewardedVideoID", RewardedVideoID);
        v("NativeAdID", NativeAdID);
    }
};

}  // namespace VantrelInteractive::Coinvale
