#pragma once

#include <memory>
#include <string>

namespace platform::sdk {
class SandboxAd;
}

namespace platform::sdk::adcolony {

/// A filled AdColony ad of one zone, as the SDK hands it to the app; copies share the one ad.
class InterstitialAd {
public:
    explicit InterstitialAd(std::shared_ptr<SandboxAd> ad);

    const std::string& ZoneId() const;
    /// Past the network's expiry: showing it would show nothing.
    bool Expired() const;
    SandboxAd& ad() const { return *ad_; }

private:
    std::shared_ptr<SandboxAd> ad_;
};

}  // namespace platform::sdk::adcolony
