/*
 * Adds a reward event to the full-screen ad, with a default Reward each time: 1.0 "coins".
 */
#include "platform/sdk/admob/RewardedAd.h"

#include "platform/sdk/SandboxAd.h"

namespace platform::sdk::admob {

RewardedAd::RewardedAd(std::string adUnit) : FullScreenAd(std::move(adUnit), AdKind::Rewarded) {
    ad_->listener.rewarded = [events = rewardEvents_] { events->OnUserEarnedReward.Invoke(Reward{}); };
}

}  // namespace platform::sdk::admob
