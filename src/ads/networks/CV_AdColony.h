#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/networks/CV_AdapterBase.h"
#include "ads/networks/IInterstitial.h"
#include "ads/networks/INetworkBase.h"
#include "ads/networks/IRewardedVideo.h"
#include "ads/settings/AdColonyIDs.h"
#include "platform/sdk/adcolony/InterstitialAd.h"
#include "platform/sdk/adcolony/Zone.h"

namespace VantrelInteractive::Coinvale {

/// AdColony behind the mediation: an interstitial zone and a rewarded zone, asked for once the SDK has
/// configured them; a request before that repeats the whole set-up.
class CV_AdColony final : public CV_AdapterBase,
                          public INetworkBase<AdColonyIDs>,
                          public IInterstitial,
                          public IRewardedVideo {
public:
    /// The network's sample application and zones, used whenever test ads are on.
    static AdColonyIDs TestIDs();

    AdColonyIDs AdIDs;
    bool isConfigured = false;
    std::optional<platform::sdk::adcolony::InterstitialAd> InterstitalAd;
    std::optional<platform::sdk::adcolony::InterstitialAd> RewardedVideo;

    /// An absent record is taken as one with every identifier empty.
    void InitializeNetwork(std::optional<AdColonyIDs> IDs) override;

    void RequestInterstitial() override;
    bool IsInterstitialAvailable() override;
    bool ShowInterstitial() override;
    bool IsInterstitialLoaded() const override;

    void RequestRewardedVideo() override;
    bool IsRewardedVideoAvailable() override;
    bool ShowRewardedVideo(Shared::PlacementNames Placement) override;
    bool IsRewardedVideoLoaded() const override;

    void OnInterstitialRequest(const platform::sdk::adcolony::InterstitialAd& ad);
    void OnRewardedVideoRequest(const platform::sdk::adcolony::InterstitialAd& ad);

private:
    /// Registered once for the adapter's life: a repeated set-up must not report one reward twice.
    void SetupDelegates();
    void OnConfigured(const std::vector<platform::sdk::adcolony::Zone>& zones);
    void OnAdAnswer(const platform::sdk::adcolony::InterstitialAd& ad);
    void OnNoFill(const std::string& zoneId);
    void OnOpened(const platform::sdk::adcolony::InterstitialAd& ad);
    void OnExpiring(const platform::sdk::adcolony::InterstitialAd& ad);
    void OnClosed(const platform::sdk::adcolony::InterstitialAd& ad);
    void OnRewardGranted(const std::string& zoneId, bool success, const std::string& name, int amount);
    /// False when the zone is empty or the SDK is not configured yet (which set-up then repeats).
    bool ZoneReady(const std::string& zoneId, std::string_view nullLine);

    bool delegatesSet_ = false;
};

}  // namespace VantrelInteractive::Coinvale
