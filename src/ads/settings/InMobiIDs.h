/*
 * Keeps the InMobi account identifier with one identifier for each of three ad kinds, and lists
 * them by name for a visitor.
 */
#pragma once

#include <string>
#include <utility>

namespace VantrelInteractive::Coinvale {

/// InMobi identifiers of one store platform.
struct InMobiIDs {
    std::string AccountID;
    std::string BannerID;
    std::string InterstitalID;
    std::string RewardedVideoID;

    InMobiIDs() = default;
    // The account comes first, then banner, interstitial and rewarded video; since all are
    // strings, the order is the caller's to keep.
    InMobiIDs(std::string accountID, std::string bannerID, std::string interstitalID,
              std::string rewardedVideoID)
        : AccountID(std::move(accountID)),
          BannerID(std::move(bannerID)),
          InterstitalID(std::move(interstitalID)),
          RewardedVideoID(std::move(rewardedVideoID)) {}

    template <class V>
    void Fields(V& v) {
        v("AccountID", AccountID);
        v("BannerID", BannerID);
        v("InterstitalID", InterstitalID);
        v("RewardedVideoID", RewardedVideoID);
    }
};

}  // namespace VantrelInteractive::Coinvale
