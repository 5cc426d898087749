#pragma once

#include <optional>
#include <string>

#include "ads/networks/CV_AdapterBase.h"
#include "ads/networks/IInterstitial.h"
#include "ads/networks/INetworkBase.h"
#include "ads/networks/IRewardedVideo.h"
#include "ads/settings/VungleIDs.h"
#include "platform/sdk/vungle/AdFinishedEventArgs.h"
#include "platform/sdk/vungle/Consent.h"

namespace VantrelInteractive::Coinvale {

/// Vungle behind the mediation: interstitial and rewarded placements, loaded once the SDK reports it
/// has started and again when an ad finishes.
class CV_Vungle final : public CV_AdapterBase,
                        public INetworkBase<VungleIDs>,
                        public IInterstitial,
                        public IRewardedVideo {
public:
    /// The network's sample application and placements, used whenever test ads are on.
    static VungleIDs TestIDs();

    VungleIDs AdIDs;
    platform::sdk::vungle::Consent consentState = platform::sdk::vungle::Consent::Undefined;

    /// An absent record is taken as one with every identifier empty.
    void InitializeNetwork(std::optional<VungleIDs> IDs) override;

    void RequestInterstitial() override;
    bool IsInterstitialAvailable() override;
    bool ShowInterstitial() override;
    bool IsInterstitialLoaded() const override;

    void RequestRewardedVideo() override;
    bool IsRewardedVideoAvailable() override;
    bool ShowRewardedVideo(Shared::PlacementNames Placement) override;
    bool IsRewardedVideoLoaded() const override;

private:
    void OnInitialized();
    void OnAdPlayable(const std::string& placementId, bool playable);
    void OnAdStarted(const std::string& placementId);
    void OnAdFinished(const std::string& placementId, const platform::sdk::vungle::AdFinishedEventArgs& args);
    bool Load(const std::string& placementId, const char* nullLine, const char* requestLine);
};

}  // namespace VantrelInteractive::Coinvale
