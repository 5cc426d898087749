/*
 * Makes a set of callback lists and points a sandbox ad's listener at them. Each handler holds a
 * shared reference, so the lists outlive the ad object that asked for them.
 */
#include "platform/sdk/admob/AdEvents.h"

#include "platform/sdk/SandboxAd.h"

namespace platform::sdk::admob {

std::shared_ptr<AdEvents> AdEvents::ListenTo(SandboxAd& ad) {
    auto events = std::make_shared<AdEvents>();
    auto& listener = ad.listener;
    // The rewarded handler is not set here; RewardedAd adds it afterwards.
    listener.loaded = [events] { events->OnAdLoaded.Invoke(); };
    listener.failedToLoad = [events](const std::string& error) { events->OnAdFailedToLoad.Invoke(error); };
    listener.opened = [events] { events->OnAdOpening.Invoke(); };
    listener.closed = [events] { events->OnAdClosed.Invoke(); };
    listener.failedToShow = [events](const std::string& error) { events->OnAdFailedToShow.Invoke(error); };
    return events;
}

}  // namespace platform::sdk::admob
