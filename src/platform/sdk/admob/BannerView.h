#pragma once

#include <memory>
#include <string>

#include "platform/sdk/admob/AdEvents.h"
#include "platform/sdk/admob/AdPosition.h"
#include "platform/sdk/admob/AdRequest.h"
#include "platform/sdk/admob/AdSize.h"

namespace platform::sdk {
class SandboxAd;
}

namespace platform::sdk::admob {

/// An AdMob banner view of one ad unit, at a size and a screen edge. Shown or hidden at will once made.
class BannerView {
public:
    BannerView(std::string adUnit, AdSize size, AdPosition position);
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const;
    bool IsExpired() const;
    bool HasFailedToLoad() const;
    void Show();
    void Hide();
    void Destroy();

    AdEvents& events() { return *events_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }

private:
    std::shared_ptr<SandboxAd> ad_;
    std::shared_ptr<AdEvents> events_;
    AdSize size_;
    AdPosition position_;
};

}  // namespace platform::sdk::admob
