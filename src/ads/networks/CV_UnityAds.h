#pragma once

#include <optional>
#include <string>

#include "ads/networks/CV_AdapterBase.h"
#include "ads/networks/IInterstitial.h"
#include "ads/networks/INetworkBase.h"
#include "ads/networks/IRewardedVideo.h"
#include "ads/settings/UnityAdsIDs.h"
#include "platform/sdk/unityads/ShowResult.h"

namespace VantrelInteractive::Coinvale {

/// Unity Ads behind the mediation: its "video" placement as the interstitial and "rewardedVideo" as the
/// rewarded video, both loaded by the SDK itself; only a video watched to its end pays.
class CV_UnityAds final : public CV_AdapterBase,
                          public INetworkBase<UnityAdsIDs>,
                          public IInterstitial,
                          public IRewardedVideo {
public:
    UnityAdsIDs AdIDs;

    /// An absent record is taken as one with every identifier empty.
    void InitializeNetwork(std::optional<UnityAdsIDs> IDs) override;

    void RequestInterstitial() override;
    bool IsInterstitialAvailable() override;
    bool ShowInterstitial() override;
    bool IsInterstitialLoaded() const override;

    void RequestRewardedVideo() override;
    bool IsRewardedVideoAvailable() override;
    bool ShowRewardedVideo(Shared::PlacementNames Placement) override;
    bool IsRewardedVideoLoaded() const override;

    void HandleShowResult(platform::sdk::unityads::ShowResult result);

private:
    void OnReady(const std::string& placementId);
    void OnError(const std::string& placementId, const std::string& message);
    void OnStarted(const std::string& placementId);
    void OnFinished(const std::string& placementId, platform::sdk::unityads::ShowResult result);
};

}  // namespace VantrelInteractive::Coinvale
