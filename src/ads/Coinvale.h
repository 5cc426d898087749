#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdPacer.h"
#include "ads/PacingVerdict.h"
#include "ads/PlacementData.h"
#include "ads/networks/AdNetwork.h"
#include "ads/networks/CV_NetworkAdapter.h"
#include "ads/networks/NetworkAdapters.h"
#include "core/AdTypes.h"
#include "core/PlacementNames.h"
#include "platform/object/CallbackList.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace VantrelInteractive::Coinvale {

class CV_GameAnalytics;
class CV_PrivacyConsent;
class ICrossPromo;

/// The one mediation object of the game, kept across scene loads. It owns one adapter per built
/// network, the house-ad client, analytics and the consent step; after consent it starts them once and
/// shows ads at placements by walking each placement's network sequence. Main thread only.
class Coinvale : public platform::Component {
public:
    /// Subscribers told of every rewarded video watched to the end, with its placement: the only way a
    /// reward reaches the game.
    using OnRewardedVideoComplete = platform::CallbackList<Shared::PlacementNames>;
    /// Subscribers told each time the library can show more than before: once when it has started, once
    /// when the house ads have been fetched.
    using OnAdsReadyEvent = platform::CallbackList<>;

    std::vector<PlacementData> BannerData;
    std::vector<PlacementData> InterstitialData;
    std::vector<PlacementData> RewardedVideoData;
    std::vector<PlacementData> NativeAdData;
    /// True from the moment the start-up begins.
    bool IsInitialized = false;

    /// Adds the house-ad client to the mediation's object. The client sits above the mediation library,
    /// so the game hands the library this way of making it.
    using CrossPromoMaker = std::function<ICrossPromo&(platform::GameObject& host)>;

    /// The live mediation object, or none before the first was made.
    static Coinvale* Instance();
    /// Makes the kept "Coinvale" object unless a mediation object exists already.
    static void MakeKeptObject();
    /// Kept for the engine's life; without one, house-ad requests fall back to the networks.
    static void SetCrossPromoMaker(CrossPromoMaker make);
    static OnRewardedVideoComplete& OnRewardedVideoCompleted();
    static OnAdsReadyEvent& OnAdsReady();

    /// A second mediation object destroys itself at once, silently; the first stays the only one.
    void Awake() override;

    /// Starts the consent step, which starts the library once consent is settled.
    void Init();
    /// The library's start-up, once per run: networks, house ads, analytics, placement cache.
    void InitializeCV();
    /// Index of the last cache entry of the placement for that kind; 0 when none matches.
    std::int32_t GetPlacementDataIndex(Shared::AdTypes AdType, Shared::PlacementNames Placement) const;
    void RewardedVideoCompleteCallBack(Shared::PlacementNames Placement);
    /// The adapter of a network, or none while that network's adapter is not built or not started.
    CV_NetworkAdapter* Adapter(AdNetwork network) const;

    // Display by placement sequence. Before the start-up they do nothing (answering false) and warn.

    void ShowBannerAd(Shared::PlacementNames Placement);
    /// Paced: nothing, not even the walk, while a pacing rule holds the placement back.
    void ShowInterstitialAd(Shared::PlacementNames Placement);
    /// Never paced: the player asked for it. It starts the full-screen intervals again all the same.
    void ShowRewardedVideo(Shared::PlacementNames Placement);
    void ShowNativeAd(Shared::PlacementNames Placement);
    /// Asks every network of the rewarded sequence, so the unready ones start loading.
    bool IsRewardedVideoAvailable(Shared::PlacementNames Placement);
    void HideBanner(Shared::PlacementNames Placement);
    void HideBanner();
    void DestroyBanner();
    void HideNativeAd(Shared::PlacementNames Placement);
    void HideNativeAd();

    // Pacing of full-screen ads, by the settings' rules.

    /// Whether the rules let a full-screen ad show at the placement now. When not, one line names the
    /// placement and the rule, and analytics counts the ad the rule cost.
    bool AllowFullScreenAd(Shared::PlacementNames Placement);
    /// A full-screen ad that the sequence walk did not show (a house interstitial) has started.
    void FullScreenAdShown(Shared::PlacementNames Placement);
    /// What the rules allow the placement now, for a status screen; no line, no event.
    PacingVerdict FullScreenAdPacing(Shared::PlacementNames Placement) const;
    /// What the rules of all full-screen ads alone allow now.
    PacingVerdict FullScreenAdPacing() const;

    // House ads: false, showing nothing, until the house-ad material has been fetched.

    bool IsCrossPromoInitialized() const;
    /// Called by the house-ad client when its fetch has completed and house ads may show.
    void CrossPromoFetchCompleted();
    /// Why no house ad will come this run (the fetch failed, or the game has no house-ad client);
    /// empty while they may.
    std::string CrossPromoProblem() const;
    bool ShowCrossPromoIconAd();
    bool ShowCrossPromoBannerAd();
    bool ShowCrossPromoInterstitialAd();
    bool ShowCrossPromoVideoAd();
    bool ShowCrossPromoNativeAd();
    bool ShowCrossPromoVideoAdWithPosition(float PosX, float PosY);
    bool ShowCrossPromoNativeAdWithPosition(float PosX, float PosY);
    void DestroyCrossPromoAd(Shared::AdTypes adtype);

    /// The consent dialogue again, from the main menu; hiding it once more does not restart anything.
    void ShowConsentDialogue();
    void HideConsentDialogue();

    // Analytics; dropped with a warning before the start-up.

    void SceneLoadEvent(std::string_view LevelName);
    void SceneLoadEvent(std::string_view LevelName, std::int32_t LevelIndex);
    void LevelStartEvent(std::int32_t LevelIndex);
    void LevelWinEvent(std::int32_t LevelIndex);
    void LevelFailedEvent(std::int32_t LevelIndex);
    void CrossPromoAdDisplayed(Shared::AdTypes adType, std::string_view ApplicationName);
    void CrossPromoAdClicked(Shared::AdTypes adType, std::string_view ApplicationName);

private:
    bool Started(std::string_view operation) const;
    void InitializeAdNetworks();
    void InitializeCrossPromo();
    void CachePlacementData();
    std::vector<PlacementData>* CacheOf(Shared::AdTypes AdType);
    const std::vector<PlacementData>* CacheOf(Shared::AdTypes AdType) const;
    void StartPacing();
    /// Whether a network showed.
    template <class Kind>
    bool Show(Shared::PlacementNames Placement);
    template <class Kind, class Sequence>
    bool RoundRobin(const Sequence& sequence, Shared::PlacementNames Placement);
    template <class Kind>
    bool Display(typename Kind::Advert advert, Shared::PlacementNames Placement);
    template <class Api>
    Api* Serving(AdNetwork network) const;
    template <class Call>
    bool WithCrossPromo(Call call);

    AdapterSet adapters_;
    AdPacer pacer_;
    platform::Ref<ICrossPromo> _VantrelAds;
    platform::Ref<CV_GameAnalytics> _GameAnalytics;
    platform::Ref<CV_PrivacyConsent> _Privacy;
};

}  // namespace VantrelInteractive::Coinvale
