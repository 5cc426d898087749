#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/sdk/AdKind.h"
#include "platform/sdk/admob/AdEvents.h"
#include "platform/sdk/admob/AdRequest.h"

namespace platform::sdk {
class SandboxAd;
}

namespace platform::sdk::admob {

/// What the SDK's interstitials and rewarded ads share: one ad unit's ad, loaded by a request, shown
/// over the app, and its events.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const;
    /// Loaded once, and since then older than the network's expiry.
    bool IsExpired() const;
    bool HasFailedToLoad() const;
    void Show();
    void Destroy();

    AdEvents& events() { return *events_; }
    const std::string& adUnit() const { return adUnit_; }

protected:
    FullScreenAd(std::string adUnit, AdKind kind);
    std::shared_ptr<SandboxAd> ad_;
    std::shared_ptr<AdEvents> events_;
    /// What the test creative names the ad as.
    std::string label_;

private:
    std::string adUnit_;
};

}  // namespace platform::sdk::admob
