#pragma once

#include <optional>
#include <string>

#include "ads/networks/CV_AdapterBase.h"
#include "ads/networks/IInterstitial.h"
#include "ads/networks/INetworkBase.h"
#include "ads/networks/IRewardedVideo.h"
#include "ads/settings/LeadboltIDs.h"
#include "platform/object/Ref.h"

namespace VantrelInteractive::Coinvale {

/// Leadbolt behind the mediation: its "inapp" module as the interstitial and "reward" as the rewarded
/// video, cached again by the SDK after each close.
class CV_Leadbolt final : public CV_AdapterBase,
                          public INetworkBase<LeadboltIDs>,
                          public IInterstitial,
                          public IRewardedVideo {
public:
    LeadboltIDs AdIDs;
    platform::Ref<platform::GameObject> plugin;

    /// An absent record is taken as one with every identifier empty.
    void InitializeNetwork(std::optional<LeadboltIDs> IDs) override;

    void RequestInterstitial() override;
    bool IsInterstitialAvailable() override;
    bool ShowInterstitial() override;
    bool IsInterstitialLoaded() const override;

    void RequestRewardedVideo() override;
    bool IsRewardedVideoAvailable() override;
    bool ShowRewardedVideo(Shared::PlacementNames Placement) override;
    bool IsRewardedVideoLoaded() const override;

private:
    void OnModuleCached(const std::string& module);
    void OnModuleFailed(const std::string& module, const std::string& error);
    void OnModuleLoaded(const std::string& module);
    void OnModuleClosed(const std::string& module, bool reward);
};

}  // namespace VantrelInteractive::Coinvale
