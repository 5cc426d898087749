/*
 * Drives one sandbox ad for both full-screen kinds, with its events routed at construction.
 */
#include "platform/sdk/admob/FullScreenAd.h"

#include "platform/sdk/SandboxAd.h"
#include "platform/sdk/admob/MobileAds.h"

namespace platform::sdk::admob {

// The ad and the label take copies of adUnit, and only adUnit_, declared last, takes it by move;
// moving it earlier would leave the later members a moved-from text.
FullScreenAd::FullScreenAd(std::string adUnit, AdKind kind)
    : ad_(std::make_shared<SandboxAd>(std::string(MobileAds::kNetwork), kind, adUnit)),
      events_(AdEvents::ListenTo(*ad_)),
      label_(adUnit),
      adUnit_(std::move(adUnit)) {}

void FullScreenAd::LoadAd(const AdRequest& request) {
    ad_->Load(request.extras);
}

bool FullScreenAd::IsLoaded() const {
    return ad_->IsLoaded();
}

bool FullScreenAd::IsExpired() const {
    return ad_->IsExpired();
}

bool FullScreenAd::HasFailedToLoad() const {
    return ad_->HasFailed();
}

void FullScreenAd::Show() {
    ad_->Show(label_);
}

void FullScreenAd::Destroy() {
    ad_->Destroy();
}

}  // namespace platform::sdk::admob
