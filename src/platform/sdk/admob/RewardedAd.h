#pragma once

#include <string>

#include "platform/sdk/admob/FullScreenAd.h"
#include "platform/sdk/admob/Reward.h"

namespace platform::sdk::admob {

/// An AdMob rewarded ad of one ad unit; it raises `OnUserEarnedReward` when the video has been watched.
class RewardedAd final : public FullScreenAd {
public:
    explicit RewardedAd(std::string adUnit);

    /// Text the ad carries to the network's reward check, which the test creative shows too.
    void SetServerSideVerificationCustomData(std::string customData) { label_ = std::move(customData); }

    CallbackList<const Reward&>& OnUserEarnedReward() { return rewardEvents_->OnUserEarnedReward; }

private:
    struct RewardEvents {
        CallbackList<const Reward&> OnUserEarnedReward;
    };
    std::shared_ptr<RewardEvents> rewardEvents_ = std::make_shared<RewardEvents>();
};

}  // namespace platform::sdk::admob
