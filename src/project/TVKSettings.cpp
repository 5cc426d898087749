/*
 * Keeps one settings object per process and answers the game's questions from it. The static
 * getters and overrides go through Instance(), so whichever runs first triggers the load and later
 * ones see earlier overrides. OverrideSharedData then copies part of that object into SharedUtils,
 * which holds separate values and so needs a new copy after each change to them. The validators
 * work on values handed to them and report through a message string, and SetRateUsURLs writes the
 * rating links that GetRateUsURL later returns.
 */
#include "project/TVKSettings.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "core/ProcessState.h"
#include "platform/log/Log.h"
#include "platform/object/Engine.h"
#include "platform/object/Json.h"
#include "platform/storage/Application.h"
#include "platform/storage/FileSystem.h"
#include "project/SettingsAsset.h"
#include "project/SharedUtils.h"
#include "project/StoreLinks.h"
#include "project/TextCase.h"

namespace VantrelInteractive::Tavrik {

using Shared::Platforms;
using Shared::SharedUtils;

namespace {

constexpr std::string_view kResourcePath = "VantrelInteractive/Tavrik/TVKSettings";

// The name an asset was saved under: the last part of its resource path.
std::string AssetName(const std::string& path) {
    // Folders and the last extension are dropped, so "_Meta/Icon/Blank.png" gives "Blank" and a
    // folder called Blank does not count.
    return std::filesystem::path(path).stem().string();
}

// An unset slot is not blank, so callers that need a value must test for absence themselves. The
// search is case-sensitive and matches anywhere in the name: "MyBlank2.png" is blank, "blank.png"
// is not.
bool NamedBlank(const std::optional<std::string>& asset) {
    return asset && AssetName(*asset).find("Blank") != std::string::npos;
}

}  // namespace

TVKSettings& TVKSettings::Instance() {
    // The reference gives access to the stored pointer itself, so the assignment below fills the
    // slot that later calls find non-null.
    auto& instance = ProcessState<std::shared_ptr<TVKSettings>>();
    // A plain ".json" of the same name, as hand-written projects and tests make, is read when the kit's
    // own file is not there.
    if (!instance)
        instance = Shared::LoadSettingsAsset<TVKSettings>("TVKSettings", kResourcePath,
                                                          {TVKSettingsAssetExtension, ".json"});
    return *instance;
}

// An absent signature and an empty one look the same to the caller.
std::string TVKSettings::GetSignature() {
    return Instance().UserSignature.value_or("");
}
std::int32_t TVKSettings::GetProjectID() {
    return Instance().ProjectID;
}
Platforms TVKSettings::GetPlatform() {
    return Instance().Platform;
}
Shared::Brands TVKSettings::GetBrand() {
    return Instance().Brand;
}
bool TVKSettings::IsAdvertisementsEnabled() {
    return Instance().EnableAdvertisements;
}
bool TVKSettings::IsCrossPromoEnabled() {
    return Instance().EnableCrossPromo;
}
bool TVKSettings::EnableFadeTransition() {
    return Instance().FadeTransition;
}
float TVKSettings::GetDefaultTimeScale() {
    return Instance().DefaultTimeScale;
}
float TVKSettings::GetPauseTimeScale() {
    return Instance().PauseTimeScale;
}
std::int32_t TVKSettings::GetPlayableLevels() {
    return Instance().PlayableLevels;
}
bool TVKSettings::GetLockLevels() {
    return Instance().LockLevels;
}
std::int32_t TVKSettings::GetTotalPlayers() {
    return Instance().TotalPlayers;
}
bool TVKSettings::GetLockPlayers() {
    return Instance().LockPlayers;
}
void TVKSettings::SetTotalPlayers(std::int32_t playersCount) {
    Instance().TotalPlayers = playersCount;
}
std::string TVKSettings::GetFacebookURL() {
    return Instance().SocialMedia_Facebook;
}
std::string TVKSettings::GetInstagramURL() {
    return Instance().SocialMedia_Instagram;
}
std::string TVKSettings::GetYoutubeURL() {
    return Instance().SocialMedia_Youtube;
}

// The stored text is returned as it is, including the initial "Not Fetched", so having a value
// does not prove that it is a link.
std::optional<std::string> TVKSettings::GetMoreGamesURL() {
    const TVKSettings& settings = Instance();
    switch (settings.Platform) {
        case Platforms::Google:
            return settings.MoreGames_Google;
        case Platforms::Apple:
            return settings.MoreGames_Apple;
        case Platforms::Amazon:
            return settings.MoreGames_Amazon;
        default:
            return std::nullopt;
    }
}

std::optional<std::string> TVKSettings::GetRateUsURL() {
    const TVKSettings& settings = Instance();
    switch (settings.Platform) {
        case Platforms::Google:
            return settings.RateUs_Google;
        case Platforms::Apple:
            return settings.RateUs_Apple;
        case Platforms::Amazon:
            return settings.RateUs_Amazon;
        case Platforms::UDP:
            return "UPD RateUs";
        default:
            return std::nullopt;
    }
}

// Returns a copy of the row: it stays usable after OverridePlacements replaces the table, and
// editing it does not change the settings.
std::optional<AdPlacements> TVKSettings::GetPlacementByName(Shared::PlacementNames placementName) {
    const auto& rows = Instance().AdPlacement;
    const auto row = std::find_if(rows.begin(), rows.end(), [placementName](const AdPlacements& r) {
        return r.PlacementName == placementName;
    });
    if (row == rows.end()) return std::nullopt;
    return *row;
}

void TVKSettings::OverrideProjectSettings(bool enableTestAds, bool enableAdvertismenets,
                                          bool enableCrosspromo, bool enableLogs,
                                          Tavrik::CampaignType campaignType,
                                          Tavrik::CampaignType campaignOverride) {
    // These writes do not reach SharedUtils, whose own EnableLogs and TestAds keep their old
    // values until OverrideSharedData runs.
    TVKSettings& settings = Instance();
    settings.EnableTestAds = enableTestAds;
    settings.EnableAdvertisements = enableAdvertismenets;
    settings.EnableCrossPromo = enableCrosspromo;
    settings.EnableLogs = enableLogs;
    settings.CampaignType = campaignType;
    settings.ReceiveUniversalAds = campaignOverride;
}

void TVKSettings::OverridePlacements(std::vector<AdPlacements> placements) {
    // The old rows are destroyed here, so no reference or iterator into the table may be kept
    // across this call.
    Instance().AdPlacement = std::move(placements);
}

void TVKSettings::OverrideSharedData() {
    const TVKSettings& settings = Instance();
    SharedUtils::ProjectID() = settings.ProjectID;
    SharedUtils::Signature() = settings.UserSignature.value_or("");
    SharedUtils::EnableLogs() = settings.EnableLogs;
    SharedUtils::TestAds() = settings.EnableTestAds;
    SharedUtils::Brand() = settings.Brand;
    // Only the shared copy is mapped. With UDP in the settings, SharedUtils::Platform() gives
    // Google while GetPlatform() still gives UDP, so the two must not be treated as
    // interchangeable.
    SharedUtils::Platform() = settings.Platform == Platforms::UDP ? Platforms::Google : settings.Platform;
    SharedUtils::Category() = settings.Category;
}

bool TVKSettings::ValidateSignature(const std::optional<std::string>& signature,
                                    std::string& errorMessage) const {
    if (!signature || signature->empty()) {
        errorMessage = "Please provide your user signature !";
        return false;
    }
    // Both bounds are inclusive: sizes 35 and 55 pass, 34 and 56 fail. The size is counted in
    // bytes. On success the message keeps whatever it held before.
    if (signature->size() < 35 || signature->size() > 55) {
        errorMessage = "Please provide a valid user signature !";
        return false;
    }
    return true;
}

// Judges the brand passed in, not the Brand member, so a brand can be checked before it is stored.
bool TVKSettings::ValidateBundleIdentifier(Shared::Brands brand, std::string& errorMessage) const {
    if (IsBundleIDValid(brand, platform::Application::Identifier())) return true;
    errorMessage = "Please enter a valid bundle identifier in PlayerSettings !";
    return false;
}

bool TVKSettings::IsBundleIDValid() const {
    return IsBundleIDValid(Brand, platform::Application::Identifier());
}

bool TVKSettings::IsBundleIDValid(Shared::Brands brand, std::string_view identifier) {
    const auto brands = EnumNames(brand);
    const auto known =
        std::find_if(brands.begin(), brands.end(), [brand](const auto& b) { return b.value == brand; });
    // A brand value without an entry in the name list has no name to look for, so it fails
    // whatever the identifier is.
    if (known == brands.end() || identifier.empty()) return false;
    // Only the brand's name is lowered, not the identifier. For a brand listed as "Tundravox",
    // "com.tundravox.game" passes and "com.Tundravox.game" fails.
    return identifier.find(Shared::ToLowerAscii(known->name)) != std::string_view::npos;
}

bool TVKSettings::ValidateAppleID(const std::optional<std::string>& ID, std::string& msg) const {
    if (ID && ID->empty()) {
        msg =
            "Please enter this game's App Store identifier in the iOS store identifier setting of the native "
            "services plug-in !";
        return false;
    }
    // Unlike the other validators, this one wipes the message on success, so sharing one string
    // between several checks would lose an earlier error here.
    msg.clear();
    return true;
}

bool TVKSettings::VerifyIcon(const std::optional<std::string>& icon, std::string& msg) const {
    // Absence has to be tested first, because ValidateIcon accepts an unset icon.
    if (!icon) {
        msg = "Please copy this game's Icon in Assets/_Meta/Icon";
        return false;
    }
    if (!ValidateIcon(icon)) {
        msg = "Please delete Blank file and copy this game's Icon in Assets/_Meta/Icon";
        return false;
    }
    return true;
}

bool TVKSettings::ValidateIcon(const std::optional<std::string>& icon) {
    return !NamedBlank(icon);
}

bool TVKSettings::VerifyStatements(const std::optional<std::string>& statement, std::string& msg) const {
    if (statement && statement->empty()) {
        msg = "Promo text statement cannot be empty !";
        return false;
    }
    return true;
}

bool TVKSettings::VerifyInterstitialAds(std::span<const std::optional<std::string>> interstitial,
                                        std::string& msg) const {
    // ValidateInterstitial is true for an empty list, so the empty case needs its own test and
    // message.
    if (interstitial.empty()) {
        msg = "Please copy this game's Interstitial Ads in Assets/_Meta/Interstitial";
        return false;
    }
    if (!ValidateInterstitial(interstitial)) {
        msg = "Please delete Blank files and copy this game's Interstitial Ads in Assets/_Meta/Interstitial";
        return false;
    }
    return true;
}

bool TVKSettings::ValidateInterstitial(std::span<const std::optional<std::string>> interstitials) {
    return std::none_of(interstitials.begin(), interstitials.end(), NamedBlank);
}

bool TVKSettings::VerifyVideoAds(std::span<const std::optional<std::string>> video, std::string& msg) const {
    if (video.empty()) {
        msg = "Please copy this game's Video in Assets/_Meta/Video";
        return false;
    }
    // The message speaks of Blank files, but what fails here is an unset slot; a video whose name
    // holds "Blank" passes.
    if (!ValidateVideo(video)) {
        msg = "Please delete Blank files and copy this game's Video in Assets/_Meta/Video";
        return false;
    }
    return true;
}

bool TVKSettings::ValidateVideo(std::span<const std::optional<std::string>> videos) {
    return std::all_of(videos.begin(), videos.end(), [](const auto& video) { return video.has_value(); });
}

bool TVKSettings::VerifyCrossPromos(std::span<const std::int32_t> ids, std::string& errorMessage) const {
    bool valid = true;
    // No return here, so the search for repeats still runs and can replace this message. With 0,
    // 7, 4, 7, 4 the zero is reported first, then 7 is found again and the final message names 7,
    // not 4.
    if (std::find(ids.begin(), ids.end(), 0) != ids.end()) {
        errorMessage = "CrossPromo ID: 0 is forbidden !";
        valid = false;
    }
    // Groups in order of first appearance: the first id seen again is the first repeated group.
    for (auto id = ids.begin(); id != ids.end(); ++id) {
        if (std::find(ids.begin(), id, *id) != id) continue;
        // The search starts after the current id so that it does not match itself; id is not the
        // end inside the loop, so std::next is valid.
        if (std::find(std::next(id), ids.end(), *id) == ids.end()) continue;
        errorMessage = "CrossPromo ID: \"" + std::to_string(*id) + "\" is defined multiple times !";
        return false;
    }
    // Reached when no id repeats: false if a single 0 was found, with its message still in place,
    // otherwise true with the message untouched.
    return valid;
}

// Overwrites whatever links were loaded. The Apple link is built from AppleID as it stands now, so
// set that first and call this again when it changes; an absent id leaves the link ending in "id".
void TVKSettings::SetRateUsURLs() {
    const std::string_view identifier = platform::Application::Identifier();
    RateUs_Google = Shared::StoreLinks::GooglePlay(identifier);
    RateUs_Amazon = Shared::StoreLinks::Amazon(identifier);
    RateUs_Apple = Shared::StoreLinks::AppStoreWeb(AppleID.value_or(""));
}

}  // namespace VantrelInteractive::Tavrik
