/*
 * Wraps one sandbox ad and turns its listener callbacks into InMobi's event lists.
 */
#include "platform/sdk/inmobi/InMobiAd.h"

#include "platform/sdk/SandboxAd.h"
#include "platform/sdk/inmobi/InMobiPlugin.h"

namespace platform::sdk::inmobi {

// Members initialise in declaration order, so ad_ reads placementId before placementId_ moves from
// it. Declaring placementId_ above ad_ would leave the sandbox ad with a moved-from string.
InMobiAd::InMobiAd(std::string placementId, AdKind kind)
    : ad_(std::make_shared<SandboxAd>(std::string(InMobiPlugin::kNetwork), kind, placementId)),
      events_(std::make_shared<InMobiAdEvents>()),
      placementId_(std::move(placementId)) {
    auto& listener = ad_->listener;
    listener.loaded = [events = events_] { events->OnAdLoadSucceeded.Invoke(); };
    listener.failedToLoad = [events = events_](const std::string& error) {
        events->OnAdLoadFailed.Invoke(error);
    };
    listener.opened = [events = events_] { events->OnAdDisplayed.Invoke(); };
    listener.closed = [events = events_] { events->OnAdDismissed.Invoke(); };
    listener.rewarded = [events = events_] { events->OnAdRewardActionCompleted.Invoke(); };
}

// An ad on screen still owes its dismissal; any other is finished with.
InMobiAd::~InMobiAd() {
    if (ad_->state() != SandboxAd::State::Showing) ad_->Destroy();
}

void InMobiAd::LoadAd() {
    // The account is read at each load, so the plugin has to be constructed before the first
    // LoadAd.
    ad_->Load({{"accountId", InMobiPlugin::AccountId()}});
}

bool InMobiAd::isReady() const {
    return ad_->IsLoaded();
}

void InMobiAd::Show() {
    ad_->Show(placementId_);
}

}  // namespace platform::sdk::inmobi
