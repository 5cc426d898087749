#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Brands.h"
#include "core/PlacementNames.h"
#include "core/Platforms.h"
#include "core/ProjectCategory.h"
#include "project/AdPlacements.h"
#include "project/CampaignType.h"

namespace VantrelInteractive::Tavrik {

/// The kit's settings asset, "VantrelInteractive/Tavrik/TVKSettings": the project's identity towards the
/// authors' server, the switches, store and social links, game tuning and the placement table. Loaded
/// once per process; the server's overrides change it in memory only. The promotional images and videos
/// are referred to by their paths under the assets folder ("_Meta/Icon/…"); an unset slot is none.
class TVKSettings {
public:
    std::optional<std::string> UserSignature;  ///< valid when 35 to 55 characters long; never logged
    std::int32_t ProjectID = 0;                ///< -1: not assigned, which stops every server request
    std::optional<std::string> ProjectName;
    std::optional<std::string> CompanyName;
    std::optional<std::string> BundleIdentifier;
    std::optional<std::string> AppleID;
    std::optional<std::string> ProjectVersion;
    Shared::Brands Brand = Shared::Brands::Tundravox;
    Shared::ProjectCategory Category = Shared::ProjectCategory::Action;
    Shared::Platforms Platform = Shared::Platforms::Google;
    std::optional<std::string> Icon;
    bool EnableAdvertisements = false;
    bool EnableTestAds = false;
    bool EnableCrossPromo = false;
    Tavrik::CampaignType CampaignType = Tavrik::CampaignType::UniversalCampaign;
    Tavrik::CampaignType ReceiveUniversalAds = Tavrik::CampaignType::UniversalCampaign;
    bool EnableLogs = false;
    std::string RateUs_Google = "Not Fetched";
    std::string RateUs_Amazon = "Not Fetched";
    std::string RateUs_Apple = "Not Fetched";
    std::string MoreGames_Google = "Not Fetched";
    std::string MoreGames_Amazon = "Not Fetched";
    std::string MoreGames_Apple = "Not Fetched";
    std::string SocialMedia_Facebook = "Not Fetched";
    std::string SocialMedia_Instagram = "Not Fetched";
    std::string SocialMedia_Youtube = "Not Fetched";
    std::optional<std::string> PromoText_1;
    std::optional<std::string> PromoText_2;
    std::optional<std::string> PromoText_3;
    std::vector<std::optional<std::string>> InterstitialAds;
    std::vector<std::optional<std::string>> VideoAds;
    bool FadeTransition = true;
    float DefaultTimeScale = 1.0f;
    /// Not 0: while paused, time crawls instead of stopping.
    float PauseTimeScale = 0.01f;
    bool LockLevels = true;
    std::int32_t PlayableLevels = 10;
    bool LockPlayers = true;
    std::int32_t TotalPlayers = 3;
    std::vector<AdPlacements> AdPlacement;
    std::optional<std::vector<std::int32_t>> ProjectIDs;

    static constexpr std::string_view TVKSettingsAssetName = "TVKSettings";
    static constexpr std::string_view TVKSettingsPath = "Resources/VantrelInteractive/Tavrik";
    /// The asset is JSON text under the kit's own extension.
    static constexpr std::string_view TVKSettingsAssetExtension = ".asset";

    template <class V>
    void Fields(V& v);

    // Play time. All act on `Instance()`.

    /// Loads the asset on first use; a missing or broken one gives a new object with the initial
    /// values (a broken one with a warning). Later calls return the same object.
    static TVKSettings& Instance();
    static std::string GetSignature();
    static std::int32_t GetProjectID();
    /// The settings' own platform: here `UDP` stays `UDP`.
    static Shared::Platforms GetPlatform();
    static Shared::Brands GetBrand();
    static bool IsAdvertisementsEnabled();
    static bool IsCrossPromoEnabled();
    static bool EnableFadeTransition();
    static float GetDefaultTimeScale();
    static float GetPauseTimeScale();
    static std::int32_t GetPlayableLevels();
    static bool GetLockLevels();
    static std::int32_t GetTotalPlayers();
    static bool GetLockPlayers();
    static void SetTotalPlayers(std::int32_t PlayersCount);
    /// None for `UDP` and for a platform outside the four.
    static std::optional<std::string> GetMoreGamesURL();
    /// "UPD RateUs" for `UDP`; none for a platform outside the four.
    static std::optional<std::string> GetRateUsURL();
    static std::string GetFacebookURL();
    static std::string GetInstagramURL();
    static std::string GetYoutubeURL();
    /// The first row of that name; later rows of the same name are never returned.
    static std::optional<AdPlacements> GetPlacementByName(Shared::PlacementNames placementName);
    /// Changes the loaded object only; the caller copies the shared data afterwards.
    static void OverrideProjectSettings(bool enableTestAds, bool enableAdvertismenets, bool enableCrosspromo,
                                        bool enableLogs, Tavrik::CampaignType campaignType,
                                        Tavrik::CampaignType campaignOverride);
    /// Replaces the whole table: a placement missing from the new list is no longer defined.
    static void OverridePlacements(std::vector<AdPlacements> placements);
    /// Copies the identity and switches into `SharedUtils`, `UDP` as `Google`.
    static void OverrideSharedData();

    // Authoring time: each judges one value, true when acceptable; on false it sets the message.

    bool ValidateSignature(const std::optional<std::string>& signature, std::string& errorMessage) const;
    bool ValidateBundleIdentifier(Shared::Brands brand, std::string& errorMessage) const;
    /// The running application's identifier holds the brand's name in lower case.
    bool IsBundleIDValid() const;
    static bool IsBundleIDValid(Shared::Brands brand, std::string_view identifier);
    /// An absent id passes, an empty one fails; on success the message is cleared.
    bool ValidateAppleID(const std::optional<std::string>& ID, std::string& msg) const;
    bool VerifyIcon(const std::optional<std::string>& icon, std::string& msg) const;
    static bool ValidateIcon(const std::optional<std::string>& icon);
    /// An absent statement passes, an empty one fails.
    bool VerifyStatements(const std::optional<std::string>& statement, std::string& msg) const;
    bool VerifyInterstitialAds(std::span<const std::optional<std::string>> Interstitial,
                               std::string& msg) const;
    /// Unset slots pass; a set image whose name holds "Blank" fails.
    static bool ValidateInterstitial(std::span<const std::optional<std::string>> Interstitials);
    bool VerifyVideoAds(std::span<const std::optional<std::string>> Video, std::string& msg) const;
    /// An unset slot fails; names are not examined.
    static bool ValidateVideo(std::span<const std::optional<std::string>> Videos);
    /// Id 0 is forbidden and an id may appear once; when both fail, the duplicate message is left.
    bool VerifyCrossPromos(std::span<const std::int32_t> ProjectIDs, std::string& errorMessage) const;
    /// Fills the three rating links from the application's identifier and `AppleID`.
    void SetRateUsURLs();
};

template <class V>
void TVKSettings::Fields(V& v) {
    v("UserSignature", UserSignature);
    v("ProjectID", ProjectID);
    v("ProjectName", ProjectName);
    v("CompanyName", CompanyName);
    v("BundleIdentifier", BundleIdentifier);
    v("AppleID", AppleID);
    v("ProjectVersion", ProjectVersion);
    v("Brand", Brand);
    v("Category", Category);
    v("Platform", Platform);
    v("Icon", Icon);
    v("EnableAdvertisements", EnableAdvertisements);
    v("EnableTestAds", EnableTestAds);
    v("EnableCrossPromo", EnableCrossPromo);
    v("CampaignType", CampaignType);
    v("ReceiveUniversalAds", ReceiveUniversalAds);
    v("EnableLogs", EnableLogs);
    v("RateUs_Google", RateUs_Google);
    v("RateUs_Amazon", RateUs_Amazon);
    v("RateUs_Apple", RateUs_Apple);
    v("MoreGames_Google", MoreGames_Google);
    v("MoreGames_Amazon", MoreGames_Amazon);
    v("MoreGames_Apple", MoreGames_Apple);
    v("SocialMedia_Facebook", SocialMedia_Facebook);
    v("SocialMedia_Instagram", SocialMedia_Instagram);
    v("SocialMedia_Youtube", SocialMedia_Youtube);
    v("PromoText_1", PromoText_1);
    v("PromoText_2", PromoText_2);
    v("PromoText_3", PromoText_3);
    v("InterstitialAds", InterstitialAds);
    v("VideoAds", VideoAds);
    v("FadeTransition", FadeTransition);
    v("DefaultTimeScale", DefaultTimeScale);
    v("PauseTimeScale", PauseTimeScale);
    v("LockLevels", LockLevels);
    v("PlayableLevels", PlayableLevels);
    v("LockPlayers", LockPlayers);
    v("TotalPlayers", TotalPlayers);
    v("AdPlacement", AdPlacement);
    v("ProjectIDs", ProjectIDs);
}

}  // namespace VantrelInteractive::Tavrik
