/*
 * Makes rewarded videos and relays four of the ad's listener callbacks to the app's callback
 * members.
 */
#include "platform/sdk/facebook/RewardedVideoAd.h"

namespace platform::sdk::facebook {

std::shared_ptr<RewardedVideoAd> RewardedVideoAd::Create(std::string placementId) {
    // The constructor is private, which std::make_shared cannot reach, so the object is made with
    // new.
    return std::shared_ptr<RewardedVideoAd>(new RewardedVideoAd(std::move(placementId)));
}

void RewardedVideoAd::Listen(AdListener& listener) {
    listener.loaded = Relay(&RewardedVideoAd::RewardedVideoAdDidLoad);
    listener.failedToLoad = Relay(&RewardedVideoAd::RewardedVideoAdDidFailWithError);
    listener.opened = Relay(&RewardedVideoAd::RewardedVideoAdWillLogImpression);
    listener.closed = Relay(&RewardedVideoAd::RewardedVideoAdDidClose);
}

}  // namespace platform::sdk::facebook
