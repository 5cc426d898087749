#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/sdk/PlacementAds.h"
#include "platform/sdk/ironsource/IronSourceBannerPosition.h"
#include "platform/sdk/ironsource/IronSourceBannerSize.h"
#include "platform/sdk/ironsource/IronSourceEvents.h"

namespace platform {
class Engine;
}

namespace platform::sdk::ironsource {

/// The IronSource SDK, one agent per engine: a banner loaded at a size and edge, an interstitial loaded on
/// request, and a rewarded video it keeps loaded by itself from start-up on (`loadRewardedVideo` asks
/// again after a failure).
class IronSource {
public:
    static constexpr std::string_view kNetwork = "IronSource";

    explicit IronSource(Engine& engine);
    static IronSource& Agent();

    void setConsent(bool consent);
    bool consent() const { return consent_; }
    void init(const std::string& appKey);
    const std::string& appKey() const { return appKey_; }
    /// Checks the app's set-up, as the SDK's integration helper does: writes what is missing to the log.
    void validateIntegration();

    void loadBanner(IronSourceBannerSize size, IronSourceBannerPosition position);
    void displayBanner();
    void hideBanner();
    void destroyBanner();

    void loadInterstitial();
    bool isInterstitialReady() const;
    void showInterstitial();

    void loadRewardedVideo();
    bool isRewardedVideoAvailable() const;
    void showRewardedVideo();

    IronSourceEvents events;

private:
    std::map<std::string, std::string> Extras() const;
    void Watch(SandboxAd& ad, CallbackList<>& loaded, CallbackList<const IronSourceError&>& failed);

    bool consent_ = false;
    std::string appKey_;
    PlacementAds ads_{std::string(kNetwork)};
};

}  // namespace platform::sdk::ironsource
