#pragma once

#include <cstdint>
#include <string_view>

#include "core/PlacementNames.h"
#include "project/AdPlacements.h"

namespace VantrelInteractive::Coinvale {

/// The one door through which screens ask for ads and report scene and level milestones. Every
/// operation first checks that the mediation object exists and has started, so calls made before the
/// start-up are declined with a warning and lost. Main thread only.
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
};

}  // namespace VantrelInteractive::Coinvale
