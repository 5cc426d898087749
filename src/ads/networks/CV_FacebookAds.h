#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ads/networks/CV_AdapterBase.h"
#include "ads/networks/CV_FacebookNative.h"
#include "ads/networks/IBanner.h"
#include "ads/networks/IInterstitial.h"
#include "ads/networks/INativeAd.h"
#include "ads/networks/INetworkBase.h"
#include "ads/networks/IRewardedVideo.h"
#include "ads/settings/FacebookIDs.h"
#include "platform/object/Ref.h"
#include "platform/sdk/facebook/AdPosition.h"
#include "platform/sdk/facebook/AdSize.h"
#include "platform/sdk/facebook/AdView.h"
#include "platform/sdk/facebook/InterstitialAd.h"
#include "platform/sdk/facebook/NativeAd.h"
#include "platform/sdk/facebook/RewardedVideoAd.h"

namespace VantrelInteractive::Coinvale {

/// Facebook Audience Network behind the mediation: banners, interstitials, rewarded videos and native
/// ads, each ad object bound to the adapter's object. Closing an ad disposes it and requests the next;
/// a rewarded video pays on its close, watched to the end or not.
class CV_FacebookAds final : public CV_AdapterBase,
                             public INetworkBase<FacebookIDs>,
                             public IBanner,
                             public IInterstitial,
                             public IRewardedVideo,
                             public INativeAd {
public:
    /// What every placement becomes while test ads are on.
    static constexpr std::string_view kTestPlacementID = "YOUR_PLACEMENT_ID";

    FacebookIDs AdIDs;
    bool isBannerLoaded = false;
    bool isInterstitialLoaded = false;
    bool isRewardedVideoLoaded = false;
    bool isNativeAdLoaded = false;
    std::shared_ptr<platform::sdk::facebook::AdView> adView;
    std::shared_ptr<platform::sdk::facebook::InterstitialAd> interstitialAd;
    std::shared_ptr<platform::sdk::facebook::RewardedVideoAd> rewardedVideoAd;
    std::shared_ptr<platform::sdk::facebook::NativeAd> nativeAd;
    platform::sdk::facebook::AdSize bannerSize = platform::sdk::facebook::AdSize::BANNER_HEIGHT_50;
    platform::sdk::facebook::AdPosition bannerPosition = platform::sdk::facebook::AdPosition::TOP;
    /// The view of the current native ad, made with each request.
    platform::Ref<CV_FacebookNative> NativeAd;

    /// An absent record is taken as one with every identifier empty.
    void InitializeNetwork(std::optional<FacebookIDs> IDs) override;

    void RequestBanner() override;
    void SetBannerSizeAndPosition() override;
    bool IsBannerAvailable() override;
    bool ShowBanner() override;
    /// Destroys the banner and requests the next at once.
    void HideBanner() override;
    bool IsBannerLoaded() const override;

    void RequestInterstitial() override;
    bool IsInterstitialAvailable() override;
    bool ShowInterstitial() override;
    bool IsInterstitialLoaded() const override;

    void RequestRewardedVideo() override;
    bool IsRewardedVideoAvailable() override;
    bool ShowRewardedVideo(Shared::PlacementNames Placement) override;
    bool IsRewardedVideoLoaded() const override;

    /// Replaces the native ad and its view with new ones.
    void RequestNativeAd() override;
    bool IsNativeAdAvailable() override;
    bool ShowNativeAd() override;
    /// Disposes the ad, destroys its view and requests the next.
    void HideNativeAd() override;

private:
    void Load(platform::sdk::facebook::AdObject& ad, platform::GameObject& owner, AdKind kind);
    void OnInterstitialClosed();
    void OnRewardedVideoClosed();
    CV_FacebookNative* CreateNativeView();
    void DropNativeAd();
};

}  // namespace VantrelInteractive::Coinvale
