/*
 * Holds the callback lists through which the agent reports on its banner, interstitial and
 * rewarded video.
 */
#pragma once

#include "platform/object/CallbackList.h"
#include "platform/sdk/ironsource/IronSourceError.h"

namespace platform::sdk::ironsource {

/// The SDK's events, raised on the main thread.
struct IronSourceEvents {
    CallbackList<> onBannerAdLoadedEvent;
    CallbackList<const IronSourceError&> onBannerAdLoadFailedEvent;
    CallbackList<> onInterstitialAdReadyEvent;
    CallbackList<const IronSourceError&> onInterstitialAdLoadFailedEvent;
    CallbackList<> onInterstitialAdOpenedEvent;
    CallbackList<> onInterstitialAdClosedEvent;
    // True when a video has loaded, false when it opens.
    CallbackList<bool> onRewardedVideoAvailabilityChangedEvent;
    CallbackList<const IronSourceError&> onRewardedVideoAdLoadFailedEvent;
    CallbackList<> onRewardedVideoAdOpenedEvent;
    CallbackList<> onRewardedVideoAdClosedEvent;
    // The close event carries no result, so this is the only sign that the reward was earned.
    CallbackList<> onRewardedVideoAdRewardedEvent;
};

}  // namespace platform::sdk::ironsource
