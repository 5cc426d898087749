#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/sdk/facebook/AdObject.h"

namespace platform::sdk::facebook {

/// An Audience Network interstitial of one placement. Its impression is logged as it covers the app.
class InterstitialAd final : public AdObject {
public:
    static std::shared_ptr<InterstitialAd> Create(std::string placementId);

    std::function<void()> InterstitialAdDidLoad;
    std::function<void(const std::string& error)> InterstitialAdDidFailWithError;
    std::function<void()> InterstitialAdWillLogImpression;
    std::function<void()> InterstitialAdDidClose;

    /// Covers the app when loaded; an ad that cannot show reports nothing.
    void Show() { ShowFullScreen(); }

private:
    explicit InterstitialAd(std::string placementId)
        : AdObject(std::move(placementId), AdKind::Interstitial) {}
    void Listen(AdListener& listener) override;
};

}  // namespace platform::sdk::facebook
