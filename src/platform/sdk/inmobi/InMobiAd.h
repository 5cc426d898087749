#pragma once

#include <memory>
#include <string>

#include "platform/sdk/AdKind.h"
#include "platform/sdk/inmobi/InMobiAdEvents.h"

namespace platform::sdk {
class SandboxAd;
}

namespace platform::sdk::inmobi {

/// What InMobi's banners, interstitials and rewarded ads share: one placement's ad, loaded, tested for
/// readiness, shown, and its events.
class InMobiAd {
public:
    InMobiAd(std::string placementId, AdKind kind);
    virtual ~InMobiAd();
    InMobiAd(const InMobiAd&) = delete;
    InMobiAd& operator=(const InMobiAd&) = delete;

    void LoadAd();
    bool isReady() const;
    void Show();

    InMobiAdEvents& events() { return *events_; }
    const std::string& placementId() const { return placementId_; }

protected:
    std::shared_ptr<SandboxAd> ad_;
    std::shared_ptr<InMobiAdEvents> events_;

private:
    std::string placementId_;
};

}  // namespace platform::sdk::inmobi
