#pragma once

#include <optional>
#include <string>

#include "ads/networks/CV_AdapterBase.h"
#include "ads/networks/IBanner.h"
#include "ads/networks/IInterstitial.h"
#include "ads/networks/INetworkBase.h"
#include "ads/networks/IRewardedVideo.h"
#include "ads/settings/AppLovinIDs.h"
#include "platform/sdk/applovin/AppLovin.h"

namespace VantrelInteractive::Coinvale {

/// AppLovin behind the mediation: a banner, a preloaded interstitial and an incentivised video, whose
/// events arrive as texts at the mediation object, the plug-in's event receiver.
class CV_AppLovin final : public CV_AdapterBase,
                          public INetworkBase<AppLovinIDs>,
                          public IBanner,
                          public IInterstitial,
                          public IRewardedVideo {
public:
    AppLovinIDs AdIDs;
    bool isBannerLoaded = false;
    float bannerPosition = platform::sdk::applovin::AppLovin::AD_POSITION_TOP;

    /// An absent record is taken as one with every identifier empty.
    void InitializeNetwork(std::optional<AppLovinIDs> IDs) override;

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

    /// The first of the known texts that `ev` contains decides; other texts are ignored.
    void onAppLovinEventReceived(const std::string& ev);

private:
    void OnLoadEvent(const std::string& ev);
};

}  // namespace VantrelInteractive::Coinvale
