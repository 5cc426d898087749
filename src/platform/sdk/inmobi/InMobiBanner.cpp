/*
 * Makes a banner that shows itself as soon as it loads.
 */
#include "platform/sdk/inmobi/InMobiBanner.h"

#include "platform/sdk/SandboxAd.h"

namespace platform::sdk::inmobi {

InMobiBanner::InMobiBanner(std::string placementId, int width, int height, InMobiAdPosition position)
    : InMobiAd(std::move(placementId), AdKind::Banner), width_(width), height_(height) {
    ad_->SetAtTop(position == InMobiAdPosition::TopCenter);
    // Replaces the base class's loaded handler. The ad is captured as a raw pointer because it
    // owns this listener; a shared_ptr would keep it alive forever.
    ad_->listener.loaded = [ad = ad_.get(), events = events_] {
        ad->Show(ad->adUnit());
        events->OnAdLoadSucceeded.Invoke();
    };
}

void InMobiBanner::Destroy() {
    ad_->Destroy();
}

}  // namespace platform::sdk::inmobi
