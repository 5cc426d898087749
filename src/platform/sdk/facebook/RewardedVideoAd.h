#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/sdk/facebook/AdObject.h"

namespace platform::sdk::facebook {

/// An Audience Network rewarded video of one placement. The SDK tells the app only that the video
/// closed, whether or not it ran to its end.
class RewardedVideoAd final : public AdObject {
public:
    static std::shared_ptr<RewardedVideoAd> Create(std::string placementId);

    std::function<void()> RewardedVideoAdDidLoad;
    std::function<void(const std::string& error)> RewardedVideoAdDidFailWithError;
    std::function<void()> RewardedVideoAdWillLogImpression;
    std::function<void()> RewardedVideoAdDidClose;

    /// Covers the app when loaded; a video that cannot show reports nothing.
    void Show() { ShowFullScreen(); }

private:
    explicit RewardedVideoAd(std::string placementId) : AdObject(std::move(placementId), AdKind::Rewarded) {}
    void Listen(AdListener& listener) override;
};

}  // namespace platform::sdk::facebook
