#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/settings/AdColonyIDs.h"
#include "ads/settings/AdIds.h"
#include "ads/settings/AdMobIDs.h"
#include "ads/settings/AppLovinIDs.h"
#include "ads/settings/BannerAdSequence.h"
#include "ads/settings/BannerPositions.h"
#include "ads/settings/BannerSizes.h"
#include "ads/settings/FacebookIDs.h"
#include "ads/settings/GameAnalyticsIDs.h"
#include "ads/settings/InMobiIDs.h"
#include "ads/settings/InterstitialAdSequence.h"
#include "ads/settings/IronSourceIDs.h"
#include "ads/settings/LeadboltIDs.h"
#include "ads/settings/NativeAdSequence.h"
#include "ads/settings/PacingOverride.h"
#include "ads/settings/PlacementPacing.h"
#include "ads/settings/RewardedAdSequence.h"
#include "ads/settings/UnityAdsIDs.h"
#include "ads/settings/VungleIDs.h"
#include "core/Brands.h"
#include "core/PlacementNames.h"
#include "core/Platforms.h"

namespace VantrelInteractive::Coinvale {

/// The mediation library's settings asset, "VantrelInteractive/Coinvale/CVSettings": switches, every
/// network's identifiers per store platform, banner layout and the placement sequences. Loaded once per
/// process; the start-up sync replaces the sequence lists in memory only.
class CVSettings {
public:
    bool EnablePlugin = false;
    /// The developer's credential for the authors' server; never written to a log.
    std::optional<std::string> UserSignature;
    std::optional<std::string> BundleIdentifier;
    Shared::Brands Brand = Shared::Brands::Tundravox;
    Shared::Platforms Platform = Shared::Platforms::Google;
    bool UnityAnalytics = false;
    bool GameAnalytics = false;
    std::optional<GameAnalyticsIDs> GameAnalytics_Google;
    std::optional<GameAnalyticsIDs> GameAnalytics_Amazon;
    std::optional<GameAnalyticsIDs> GameAnalytics_Apple;
    bool AdMob = false;
    std::optional<AdMobIDs> AdMob_Google;
    std::optional<AdMobIDs> AdMob_Amazon;
    std::optional<AdMobIDs> AdMob_Apple;
    bool AdColony = false;
    std::optional<AdColonyIDs> AdColony_Google;
    std::optional<AdColonyIDs> AdColony_Amazon;
    std::optional<AdColonyIDs> AdColony_Apple;
    bool AppLovin = false;
    std::optional<AppLovinIDs> AppLovin_Google;
    std::optional<AppLovinIDs> AppLovin_Amazon;
    std::optional<AppLovinIDs> AppLovin_Apple;
    bool FacebookAds = false;
    std::optional<FacebookIDs> FacebookAds_Google;
    std::optional<FacebookIDs> FacebookAds_Amazon;
    std::optional<FacebookIDs> FacebookAds_Apple;
    bool InMobi = false;
    std::optional<InMobiIDs> InMobi_Google;
    std::optional<InMobiIDs> InMobi_Amazon;
    std::optional<InMobiIDs> InMobi_Apple;
    bool IronSource = false;
    std::optional<IronSourceIDs> IronSource_Google;
    std::optional<IronSourceIDs> IronSource_Amazon;
    std::optional<IronSourceIDs> IronSource_Apple;
    bool Leadbolt = false;
    std::optional<LeadboltIDs> Leadbolt_Google;
    std::optional<LeadboltIDs> Leadbolt_Amazon;
    std::optional<LeadboltIDs> Leadbolt_Apple;
    bool UnityAds = false;
    std::optional<UnityAdsIDs> UnityAds_Google;
    std::optional<UnityAdsIDs> UnityAds_Amazon;
    std::optional<UnityAdsIDs> UnityAds_Apple;
    bool Vungle = false;
    std::optional<VungleIDs> Vungle_Google;
    std::optional<VungleIDs> Vungle_Amazon;
    std::optional<VungleIDs> Vungle_Apple;
    bool VantrelAds = false;
    BannerSizes BannerSize = BannerSizes::SMART;
    BannerPositions BannerPosition = BannerPositions::TOP;
    std::vector<BannerAdSequence> BannerAdSequences;
    std::vector<InterstitialAdSequence> InterstitialAdSequences;
    std::vector<RewardedAdSequence> RewardedAdSequences;
    std::vector<NativeAdSequence> NativeAdSequences;
    /// Limits on all full-screen ads together (network and house interstitials); by default one a minute.
    AdPacing FullScreenPacing{60.0f, 0, 0, 0.0f};
    /// Placements' own limits; a placement without a record has only those of all full-screen ads.
    std::vector<PlacementPacing> PlacementPacings;
    /// The last message of `CanGetIDs` or `CanSyncNetworkData`.
    std::string error;
    bool EnableSave = false;
    std::optional<AdIds> Google_IDs = AdIds{};
    std::optional<AdIds> Amazon_IDs = AdIds{};
    std::optional<AdIds> Apple_IDs = AdIds{};
    static constexpr std::string_view CVSettingsAssetName = "CVSettings";
    static constexpr std::string_view CVSettingsPath = "Resources/VantrelInteractive/Coinvale";
    static constexpr std::string_view CVSettingsAssetExtension = ".asset";

    template <class V>
    void Fields(V& v);

    // Play time. All act on `Instance()`.

    /// Loads the asset on first use; a missing one gives a new object with the initial values, a broken
    /// one too, with a warning. Later calls return the same object.
    static CVSettings& Instance();
    static Shared::Brands GetBrand();

    // The record of the shared store platform (`UDP` counts as Google there); none for another value.
    static std::optional<AdMobIDs> FetchAdMobAdsIDs();
    static std::optional<AdColonyIDs> FetchAdColonyIDs();
    static std::optional<AppLovinIDs> FetchAppLovinIDs();
    static std::optional<FacebookIDs> FetchFacebookIDs();
    static std::optional<InMobiIDs> FetchInMobiIDs();
    static std::optional<IronSourceIDs> FetchIronSourceIDs();
    static std::optional<LeadboltIDs> FetchLeadboltIDs();
    static std::optional<UnityAdsIDs> FetchUnityAdsIDs();
    static std::optional<VungleIDs> FetchVungleIDs();

    static BannerSizes FetchBannerSize();
    static BannerPositions FetchBannerPosition();

    static std::vector<BannerAdSequence>& GetBannerAdSequences();
    static std::vector<InterstitialAdSequence>& GetInterstitialAdSequences();
    static std::vector<RewardedAdSequence>& GetRewardedAdSequences();
    static std::vector<NativeAdSequence>& GetNativeAdAdSequences();

    // The first sequence of the placement; later duplicates are never returned.
    static const BannerAdSequence* GetBannerAdSequenceByPlacement(Shared::PlacementNames placementName);
    static const InterstitialAdSequence* GetInterstitialAdSequenceByPlacement(
        Shared::PlacementNames placementName);
    static const RewardedAdSequence* GetRewardedVideoSequenceByPlacement(
        Shared::PlacementNames placementName);
    static const NativeAdSequence* GetNativeAdSequenceByPlacement(Shared::PlacementNames placementName);

    // Replace the whole list in memory; nothing is merged and nothing written back.
    static void OverrideBannerAdSequences(std::vector<BannerAdSequence> bannerSequences);
    static void OverrideInterstitialAdSequences(std::vector<InterstitialAdSequence> interstitialSequences);
    static void OverrideRewardedVideoSequences(std::vector<RewardedAdSequence> rewardedVideoSequences);
    static void OverrideNativeAdSequences(std::vector<NativeAdSequence> nativeAdSequences);

    static const AdPacing& GetFullScreenPacing();
    /// The first pacing record of the placement, or none.
    static const PlacementPacing* GetPlacementPacing(Shared::PlacementNames placementName);
    // The server's changes, in memory only; a placement without a record gets one.
    static void OverrideFullScreenPacing(const PacingOverride& changes);
    static void OverridePlacementPacing(Shared::PlacementNames placementName, const PacingOverride& changes);

    /// Index of the metadata's "Project" step for `Instance().Platform`; -1 without metadata or step.
    static std::int32_t GetProjectSyncedStatus();

    // Authoring-time checks of this object's own values (the arguments are not consulted); on false
    // they set the message, on true they leave it.

    bool ValidateSignature(const std::optional<std::string>& signature, std::string& errorMessage) const;
    bool ValidateBrand(Shared::Brands brand, std::string& errorMessage) const;
    bool ValidateBannerSequence(const std::vector<BannerAdSequence>& sequence,
                                std::string& errorMessage) const;
    bool ValidateInterstitialSequence(const std::vector<InterstitialAdSequence>& sequence,
                                      std::string& errorMessage) const;
    bool ValidateRewardedVideoSequence(const std::vector<RewardedAdSequence>& sequence,
                                       std::string& errorMessage) const;
    bool ValidateNativeAdSequence(const std::vector<NativeAdSequence>& sequence,
                                  std::string& errorMessage) const;
    /// No negative limit, and no placement paced twice.
    bool ValidatePacing(std::string& errorMessage) const;

    /// Gate of the identifier fetch: a valid signature and brand; the brand's message goes to `error`.
    bool CanGetIDs();
    /// Gate of the network-data sync: project id, sync status, `CanGetIDs`, banner and interstitial
    /// sequences, in that order; the first failing check's message goes to `error`.
    bool CanSyncNetworkData();

    /// Builds the per-network records of this object from `Instance()`'s three flat records.
    void SetupAdNetworkIDs();
    /// Makes `Instance()`'s flat records and all thirty per-network records of this object absent.
    void ResetAdNetworkIDs();
};

template <class V>
void CVSettings::Fields(V& v) {
    v("EnablePlugin", EnablePlugin);
    v("UserSignature", UserSignature);
    v("BundleIdentifier", BundleIdentifier);
    v("Brand", Brand);
    v("Platform", Platform);
    v("UnityAnalytics", UnityAnalytics);
    v("GameAnalytics", GameAnalytics);
    v("GameAnalytics_Google", GameAnalytics_Google);
    v("GameAnalytics_Amazon", GameAnalytics_Amazon);
    v("GameAnalytics_Apple", GameAnalytics_Apple);
    v("AdMob", AdMob);
    v("AdMob_Google", AdMob_Google);
    v("AdMob_Amazon", AdMob_Amazon);
    v("AdMob_Apple", AdMob_Apple);
    v("AdColony", AdColony);
    v("AdColony_Google", AdColony_Google);
    v("AdColony_Amazon", AdColony_Amazon);
    v("AdColony_Apple", AdColony_Apple);
    v("AppLovin", AppLovin);
    v("AppLovin_Google", AppLovin_Google);
    v("AppLovin_Amazon", AppLovin_Amazon);
    v("AppLovin_Apple", AppLovin_Apple);
    v("FacebookAds", FacebookAds);
    v("FacebookAds_Google", FacebookAds_Google);
    v("FacebookAds_Amazon", FacebookAds_Amazon);
    v("FacebookAds_Apple", FacebookAds_Apple);
    v("InMobi", InMobi);
    v("InMobi_Google", InMobi_Google);
    v("InMobi_Amazon", InMobi_Amazon);
    v("InMobi_Apple", InMobi_Apple);
    v("IronSource", IronSource);
    v("IronSource_Google", IronSource_Google);
    v("IronSource_Amazon", IronSource_Amazon);
    v("IronSource_Apple", IronSource_Apple);
    v("Leadbolt", Leadbolt);
    v("Leadbolt_Google", Leadbolt_Google);
    v("Leadbolt_Amazon", Leadbolt_Amazon);
    v("Leadbolt_Apple", Leadbolt_Apple);
    v("UnityAds", UnityAds);
    v("UnityAds_Google", UnityAds_Google);
    v("UnityAds_Amazon", UnityAds_Amazon);
    v("UnityAds_Apple", UnityAds_Apple);
    v("Vungle", Vungle);
    v("Vungle_Google", Vungle_Google);
    v("Vungle_Amazon", Vungle_Amazon);
    v("Vungle_Apple", Vungle_Apple);
    v("VantrelAds", VantrelAds);
    v("BannerSize", BannerSize);
    v("BannerPosition", BannerPosition);
    v("BannerAdSequences", BannerAdSequences);
    v("InterstitialAdSequences", InterstitialAdSequences);
    v("RewardedAdSequences", RewardedAdSequences);
    v("NativeAdSequences", NativeAdSequences);
    v("FullScreenPacing", FullScreenPacing);
    v("PlacementPacings", PlacementPacings);
    v("error", error);
    v("EnableSave", EnableSave);
    v("Google_IDs", Google_IDs);
    v("Amazon_IDs", Amazon_IDs);
    v("Apple_IDs", Apple_IDs);
}

}  // namespace VantrelInteractive::Coinvale
