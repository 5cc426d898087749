#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ads/networks/CV_AdapterBase.h"
#include "ads/networks/IBanner.h"
#include "ads/networks/IInterstitial.h"
#include "ads/networks/INetworkBase.h"
#include "ads/networks/IRewardedVideo.h"
#include "ads/settings/AdMobIDs.h"
#include "core/PlacementNames.h"
#include "platform/sdk/admob/AdPosition.h"
#include "platform/sdk/admob/AdRequest.h"
#include "platform/sdk/admob/AdSize.h"
#include "platform/sdk/admob/BannerView.h"
#include "platform/sdk/admob/InterstitialAd.h"
#include "platform/sdk/admob/RewardedAd.h"

namespace VantrelInteractive::Coinvale {

/// AdMob behind the mediation: banners, interstitials and rewarded videos through Google's mobile ads
/// SDK, every request carrying the user's consent as the "npa" extra. An ad past its expiry counts as not
/// ready and is loaded again.
class CV_AdMob final : public CV_AdapterBase,
                       public INetworkBase<AdMobIDs>,
                       public IBanner,
                       public IInterstitial,
                       public IRewardedVideo {
public:
    /// Google's published sample identifiers, used whenever test ads are on.
    static AdMobIDs TestIDs();

    AdMobIDs AdIDs;
    platform::sdk::admob::AdSize BannerSize = platform::sdk::admob::AdSize::SmartBanner;
    platform::sdk::admob::AdPosition BannerPosition = platform::sdk::admob::AdPosition::Top;
    std::int32_t ConsentAvailable = 0;
    std::unique_ptr<platform::sdk::admob::BannerView> bannerAd;
    std::unique_ptr<platform::sdk::admob::InterstitialAd> interstitialAd;
    std::unique_ptr<platform::sdk::admob::RewardedAd> rewardVideoAd;

    /// An absent record is taken as one with every identifier empty.
    void InitializeNetwork(std::optional<AdMobIDs> IDs) override;

    void RequestBanner() override;
    void SetBannerSizeAndPosition() override;
    bool IsBannerAvailable() override;
    bool ShowBanner() override;
    void HideBanner() override;
    bool IsBannerLoaded() const override;
    /// A fresh hidden banner replaces the destroyed one at once.
    void DestroyBanner();

    void RequestInterstitial() override;
    bool IsInterstitialAvailable() override;
    bool ShowInterstitial() override;
    bool IsInterstitialLoaded() const override;

    void RequestRewardedVideo() override;
    bool IsRewardedVideoAvailable() override;
    bool ShowRewardedVideo(Shared::PlacementNames Placement) override;
    bool IsRewardedVideoLoaded() const override;

    void HandleInterstitialClosed();
    void HandleRewardBasedVideoRewarded(const platform::sdk::admob::Reward& reward);

private:
    platform::sdk::admob::AdRequest Request() const;
    void WatchLoad(platform::sdk::admob::AdEvents& events, AdKind kind, std::function<void()> reload);
    void WatchFullScreen(platform::sdk::admob::FullScreenAd& ad);
};

}  // namespace VantrelInteractive::Coinvale
