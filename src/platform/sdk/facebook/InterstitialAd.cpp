/*
 * Routes the sandbox ad's events to the interstitial's delegates through Relay, which drops a call
 * once the ad or its owner is gone.
 */
#include "platform/sdk/facebook/InterstitialAd.h"

namespace platform::sdk::facebook {

std::shared_ptr<InterstitialAd> InterstitialAd::Create(std::string placementId) {
    return std::shared_ptr<InterstitialAd>(new InterstitialAd(std::move(placementId)));
}

void InterstitialAd::Listen(AdListener& listener) {
    listener.loaded = Relay(&InterstitialAd::InterstitialAdDidLoad);
    listener.failedToLoad = Relay(&InterstitialAd::InterstitialAdDidFailWithError);
    listener.opened = Relay(&InterstitialAd::InterstitialAdWillLogImpression);
    // LoadAd wraps this handler afterwards, so the delegate runs before the on-screen hold ends.
    listener.closed = Relay(&InterstitialAd::InterstitialAdDidClose);
}

}  // namespace platform::sdk::facebook
