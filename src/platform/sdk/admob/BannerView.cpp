/*
 * Forwards banner calls to one sandbox ad made in the constructor, whose events are routed before
 * any load can start.
 */
#include "platform/sdk/admob/BannerView.h"

#include "platform/sdk/SandboxAd.h"
#include "platform/sdk/admob/MobileAds.h"

namespace platform::sdk::admob {

// ad_ must stay declared before events_, because ListenTo dereferences it during initialisation.
BannerView::BannerView(std::string adUnit, AdSize size, AdPosition position)
    : ad_(std::make_shared<SandboxAd>(std::string(MobileAds::kNetwork), AdKind::Banner, std::move(adUnit))),
      events_(AdEvents::ListenTo(*ad_)),
      size_(size),
      position_(position) {
    ad_->SetAtTop(position == AdPosition::Top);
}

void BannerView::LoadAd(const AdRequest& request) {
    ad_->Load(request.extras);
}

bool BannerView::IsLoaded() const {
    return ad_->IsLoaded();
}

bool BannerView::IsExpired() const {
    return ad_->IsExpired();
}

bool BannerView::HasFailedToLoad() const {
    return ad_->HasFailed();
}

void BannerView::Show() {
    // The size only chooses the text passed on: SmartBanner gives "smart banner", Banner gives
    // "320 x 50".
    ad_->Show(size_ == AdSize::SmartBanner ? "smart banner" : "320 x 50");
}

void BannerView::Hide() {
    ad_->Hide();
}

void BannerView::Destroy() {
    ad_->Destroy();
}

}  // namespace platform::sdk::admob
