#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/networks/CV_AdapterBase.h"
#include "ads/networks/IBanner.h"
#include "ads/networks/IInterstitial.h"
#include "ads/networks/INetworkBase.h"
#include "ads/networks/IRewardedVideo.h"
#include "ads/settings/InMobiIDs.h"
#include "platform/sdk/inmobi/InMobiAdPosition.h"
#include "platform/sdk/inmobi/InMobiBanner.h"
#include "platform/sdk/inmobi/InMobiInterstitial.h"
#include "platform/sdk/inmobi/InMobiPlugin.h"
#include "platform/sdk/inmobi/InMobiRewarded.h"

namespace VantrelInteractive::Coinvale {

/// InMobi behind the mediation: a banner that shows itself once loaded, an interstitial and a rewarded
/// ad, each replaced by a fresh one after it has served.
class CV_InMobi final : public CV_AdapterBase,
                        public INetworkBase<InMobiIDs>,
                        public IBanner,
                        public IInterstitial,
                        public IRewardedVideo {
public:
    InMobiIDs AdIDs;
    std::optional<platform::sdk::inmobi::InMobiPlugin> plugin;
    std::unique_ptr<platform::sdk::inmobi::InMobiBanner> bannerAd;
    std::unique_ptr<platform::sdk::inmobi::InMobiInterstitial> interstitialAd;
    std::unique_ptr<platform::sdk::inmobi::InMobiRewarded> rewardedAd;
    platform::sdk::inmobi::InMobiAdPosition bannerPosition =
        platform::sdk::inmobi::InMobiAdPosition::TopCenter;

    /// An absent record is taken as one with every identifier empty.
    void InitializeNetwork(std::optional<InMobiIDs> IDs) override;

    void RequestBanner() override;
    void SetBannerSizeAndPosition() override;
    bool IsBannerAvailable() override;
    /// Brings a banner on screen: requests one when none exists (it shows itself once loaded).
    bool ShowBanner() override;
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

private:
    /// Logs the kind's "Id is NULL" line and answers false for an empty identifier, else logs the request.
    /// The loaded line, the hold and the back-off every full-screen ad of this network shares.
    void WatchFullScreen(platform::sdk::inmobi::InMobiAd& ad, AdKind kind, const char* loadedLine,
                         void (CV_InMobi::*request)());
};

}  // namespace VantrelInteractive::Coinvale
