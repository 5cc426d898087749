/*
 * Declares one component that serves banners, interstitials and rewarded videos, each through its
 * own interface, with identifiers arriving through `InitializeNetwork`. Banner and interstitial
 * readiness have a flag each in this class, while rewarded video has none. The `Is...Loaded`
 * queries are const, so asking them leaves the adapter's own fields as they were.
 */
#pragma once

#include <optional>
#include <string>

#include "ads/networks/CV_AdapterBase.h"
#include "ads/networks/IBanner.h"
#include "ads/networks/IInterstitial.h"
#include "ads/networks/INetworkBase.h"
#include "ads/networks/IRewardedVideo.h"
#include "ads/settings/IronSourceIDs.h"
#include "platform/object/Ref.h"
#include "platform/sdk/ironsource/IronSourceBannerPosition.h"
#include "platform/sdk/ironsource/IronSourceBannerSize.h"
#include "platform/sdk/ironsource/IronSourceError.h"

namespace VantrelInteractive::Coinvale {

/// IronSource behind the mediation: a banner and an interstitial loaded on request, and a rewarded video
/// the SDK keeps loaded by itself.
class CV_IronSource final : public CV_AdapterBase,
                            public INetworkBase<IronSourceIDs>,
                            public IBanner,
                            public IInterstitial,
                            public IRewardedVideo {
public:
    IronSourceIDs AdIDs;
    // Both loaded flags start false, as a new adapter holds no ad yet.
    bool isBannerLoaded = false;
    bool isInterstitialLoaded = false;
    // Size and position hold these defaults until `SetBannerSizeAndPosition` maps the settings'
    // choice onto them.
    platform::sdk::ironsource::IronSourceBannerSize bannerSize =
        platform::sdk::ironsource::IronSourceBannerSize::SMART;
    platform::sdk::ironsource::IronSourceBannerPosition bannerPosition =
        platform::sdk::ironsource::IronSourceBannerPosition::TOP;
    platform::Ref<platform::GameObject> eventsObject;

    /// An absent record is taken as one with every identifier empty.
    void InitializeNetwork(std::optional<IronSourceIDs> IDs) override;

    void RequestBanner() override;
    void SetBannerSizeAndPosition() override;
    bool IsBannerAvailable() override;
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
    void RegisterHandlers();
    void BannerLoaded();
    void BannerFailed(const platform::sdk::ironsource::IronSourceError& error);
    void InterstitialReady();
    void InterstitialClosed();
    // Takes no argument, so the game placement to pay must be known beforehand, from the
    // `ShowRewardedVideo` call.
    void Rewarded();
};

}  // namespace VantrelInteractive::Coinvale
