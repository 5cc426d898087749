#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "ads/AnalyticsBacklog.h"
#include "ads/PendingScreenAds.h"
#include "core/PlacementNames.h"
#include "project/AdPlacements.h"

namespace VantrelInteractive::Coinvale {

/// The one door through which screens ask for ads and report scene and level milestones. Every
/// operation first checks that the mediation object exists and has started; a call made before the
/// start-up is declined with a warning. A screen's banner, native ad and house cards then wait for the
/// mediation while the screen shows, and milestones are sent once it starts; a full-screen ad asked
/// for too early is lost. Main thread only.
class AdsManager {
public:
    /// Network interstitial, house ad or the counter-driven mix, by the placement's type; nothing when
    /// ads are switched off, the placement is not used or the pacing rules hold it back.
    static void ShowAds(const Tavrik::AdPlacements& placementData);
    static void ShowAdvertisement(Shared::PlacementNames placementName);
    /// A house ad, falling back to a network interstitial while the house ads are still fetching.
    static void ShowHouseAdvertisement(Shared::PlacementNames placementName);
    /// One house ad in every six requests, by the saved counter, which is written at once.
    static void ShowHouseAdvertisementConditional(Shared::PlacementNames placementName);

    static void ShowBanner(Shared::PlacementNames placementName);
    static void HideBanner();
    static void ShowNativeAd(Shared::PlacementNames placementName);
    static void HideNativeAd(Shared::PlacementNames placementName);
    static void HideNativeAd();

    static void ShowCrosspromoIcon();
    static void DestroyCrosspromoIcon();
    static void ShowCrosspromoVideoAd();
    static void HideCrosspromoVideoAd();
    static void ShowCrosspromoNativeAd();
    static void HideCrosspromoNativeAd();

    static void SceneLoadEvent(std::string_view CurrentScene);
    static void SceneLoadEvent(std::string_view CurrentScene, std::int32_t LevelIndex);
    static void LevelCompletedEvent(std::int32_t levelIndex);
    static void LevelFailedEvent(std::int32_t levelIndex);

    /// False when the mediation object is missing or not started (with its warning).
    static bool IsRewardVideoAvailable(Shared::PlacementNames rewardPlacement);

    static bool IsCVAvailable();
    /// Only meaningful after `IsCVAvailable()` said true.
    static bool IsCVInitialized();

private:
    static bool IsReady();
    /// The network interstitial, once the pacing has let the request through (the mediation still paces
    /// its direct callers).
    static void ShowAllowedAdvertisement(Shared::PlacementNames placementName);
    /// The house interstitial, or the network one while the house ads are fetching, once let through.
    static void ShowAllowedHouseAdvertisement(Shared::PlacementNames placementName);
    /// Ready, or the screen's ask is kept until the mediation can show it.
    static bool ReadyOrKept(PendingScreenAds::Ad ad, std::optional<Shared::PlacementNames> placement = {});
    /// A house card that the started mediation could not show yet waits for the house ads' fetch.
    static void KeepUntilFetched(PendingScreenAds::Ad ad);
    static void SendOrKeep(AnalyticsBacklog::Event event);
};

}  // namespace VantrelInteractive::Coinvale
