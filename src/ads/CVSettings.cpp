/*
 * Holds the mediation settings as one object per process and answers play-time queries from it:
 * identifiers by store platform, sequences and pacing by placement. The static methods go through
 * `Instance()`, which loads the asset on first use, so an override is seen by later queries. The
 * validators and the two `Can...` gates look mainly at the object they are called on.
 * `SetupAdNetworkIDs` and `ResetAdNetworkIDs` span both: the flat records belong to `Instance()`,
 * the per-network records to the called object. Queries by placement give pointers into the live
 * lists, so replacing or growing a list ends their validity.
 */
#include "ads/CVSettings.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "core/ProcessState.h"
#include "platform/storage/Application.h"
#include "project/SettingsAsset.h"
#include "project/SharedUtils.h"
#include "project/TVKSettings.h"

namespace VantrelInteractive::Coinvale {

using Shared::PlacementNames;
using Shared::Platforms;
using Shared::SharedUtils;

namespace {

constexpr std::string_view kResourcePath = "VantrelInteractive/Coinvale/CVSettings";

// The platform order (Google, Apple, Amazon) differs from the fields' (Google, Amazon, Apple).
template <class T>
std::optional<T> ForPlatform(const std::optional<T>& google, const std::optional<T>& amazon,
                             const std::optional<T>& apple) {
    // The three arguments share one type, so a caller that swaps two of them still compiles and
    // would hand one store's identifiers to another. The result is a copy; changing it leaves the
    // settings alone.
    switch (SharedUtils::GetCurrentPlatform()) {
        case Platforms::Google:
            return google;
        case Platforms::Apple:
            return apple;
        case Platforms::Amazon:
            return amazon;
        default:
            return std::nullopt;
    }
}

// The pointer leads into the vector itself and holds until the list is replaced or reallocated.
// Null means that no entry has the placement.
template <class Sequence>
const Sequence* FindByPlacement(const std::vector<Sequence>& list, PlacementNames placementName) {
    const auto found = std::find_if(list.begin(), list.end(), [placementName](const Sequence& s) {
        return s.PlacementName == placementName;
    });
    return found == list.end() ? nullptr : &*found;
}

std::string Quoted(PlacementNames placementName) {
    return "\"" + platform::EnumName(placementName) + "\"";
}

// Groups keep the order of each name's first appearance, so the first duplicated name is the first
// name, in list order, that appears again anywhere later.
template <class Sequence>
bool ValidateSequences(const std::vector<Sequence>& list, std::string& errorMessage) {
    // For the list A, B, B, A the message names A: its first entry comes before B's, although B's
    // repetition comes sooner. An empty list passes both checks.
    for (auto it = list.begin(); it != list.end(); ++it) {
        const auto earlier = std::find_if(
            list.begin(), it, [&](const Sequence& s) { return s.PlacementName == it->PlacementName; });
        if (earlier != it) continue;
        const auto count = std::count_if(
            it, list.end(), [&](const Sequence& s) { return s.PlacementName == it->PlacementName; });
        // The count begins at the entry itself, so 1 means the name is unique.
        if (count > 1) {
            errorMessage = "Placement " + Quoted(it->PlacementName) + " is defined multiple times !";
            return false;
        }
    }
    // Runs after the whole duplicate check, so a list with both problems reports the duplicate.
    const auto empty =
        std::find_if(list.begin(), list.end(), [](const Sequence& s) { return s.NetworkList.empty(); });
    if (empty != list.end()) {
        errorMessage = "No networks defined for Placement " + Quoted(empty->PlacementName) + " !";
        return false;
    }
    return true;
}

// The fold over the comma operator resets the records from left to right and takes any number of
// them, of mixed optional types.
template <class... Records>
void ResetAll(Records&... records) {
    (records.reset(), ...);
}

// Both ends count: 35 and 55 characters pass, 34 and 56 fail, and so does an absent signature. The
// length is the sole test; the characters are not looked at.
bool ValidSignatureLength(const std::optional<std::string>& signature) {
    return signature && signature->size() >= 35 && signature->size() <= 55;
}

}  // namespace

CVSettings& CVSettings::Instance() {
    // Taken by reference, so the assignment below fills the process-wide slot and the next call
    // finds the object there. A copy of the pointer would load the asset anew on each call.
    auto& instance = ProcessState<std::shared_ptr<CVSettings>>();
    // The library's own ".asset" first, else a plain ".json" of the same name, as tests write.
    if (!instance)
        instance = Shared::LoadSettingsAsset<CVSettings>("CVSettings", kResourcePath,
                                                         {CVSettingsAssetExtension, ".json"});
    return *instance;
}

Shared::Brands CVSettings::GetBrand() {
    return Instance().Brand;
}

// Like the other fetchers below, it passes the records in the order Google, Amazon, Apple that
// `ForPlatform` expects. None comes back both for an unknown platform and for a record that is
// absent.
std::optional<AdMobIDs> CVSettings::FetchAdMobAdsIDs() {
    const auto& s = Instance();
    return ForPlatform(s.AdMob_Google, s.AdMob_Amazon, s.AdMob_Apple);
}
std::optional<AdColonyIDs> CVSettings::FetchAdColonyIDs() {
    const auto& s = Instance();
    return ForPlatform(s.AdColony_Google, s.AdColony_Amazon, s.AdColony_Apple);
}
std::optional<AppLovinIDs> CVSettings::FetchAppLovinIDs() {
    const auto& s = Instance();
    return ForPlatform(s.AppLovin_Google, s.AppLovin_Amazon, s.AppLovin_Apple);
}
std::optional<FacebookIDs> CVSettings::FetchFacebookIDs() {
    const auto& s = Instance();
    return ForPlatform(s.FacebookAds_Google, s.FacebookAds_Amazon, s.FacebookAds_Apple);
}
std::optional<InMobiIDs> CVSettings::FetchInMobiIDs() {
    const auto& s = Instance();
    return ForPlatform(s.InMobi_Google, s.InMobi_Amazon, s.InMobi_Apple);
}
std::optional<IronSourceIDs> CVSettings::FetchIronSourceIDs() {
    const auto& s = Instance();
    return ForPlatform(s.IronSource_Google, s.IronSource_Amazon, s.IronSource_Apple);
}
std::optional<LeadboltIDs> CVSettings::FetchLeadboltIDs() {
    const auto& s = Instance();
    return ForPlatform(s.Leadbolt_Google, s.Leadbolt_Amazon, s.Leadbolt_Apple);
}
std::optional<UnityAdsIDs> CVSettings::FetchUnityAdsIDs() {
    const auto& s = Instance();
    return ForPlatform(s.UnityAds_Google, s.UnityAds_Amazon, s.UnityAds_Apple);
}
std::optional<VungleIDs> CVSettings::FetchVungleIDs() {
    const auto& s = Instance();
    return ForPlatform(s.Vungle_Google, s.Vungle_Amazon, s.Vungle_Apple);
}

BannerSizes CVSettings::FetchBannerSize() {
    return Instance().BannerSize;
}
BannerPositions CVSettings::FetchBannerPosition() {
    return Instance().BannerPosition;
}

// The four list getters hand out the live list, not a copy: a change made through the reference is
// a change to the settings for the rest of the process.
std::vector<BannerAdSequence>& CVSettings::GetBannerAdSequences() {
    return Instance().BannerAdSequences;
}
std::vector<InterstitialAdSequence>& CVSettings::GetInterstitialAdSequences() {
    return Instance().InterstitialAdSequences;
}
std::vector<RewardedAdSequence>& CVSettings::GetRewardedAdSequences() {
    return Instance().RewardedAdSequences;
}
std::vector<NativeAdSequence>& CVSettings::GetNativeAdAdSequences() {
    return Instance().NativeAdSequences;
}

const BannerAdSequence* CVSettings::GetBannerAdSequenceByPlacement(PlacementNames placementName) {
    return FindByPlacement(Instance().BannerAdSequences, placementName);
}
const InterstitialAdSequence* CVSettings::GetInterstitialAdSequenceByPlacement(PlacementNames placementName) {
    return FindByPlacement(Instance().InterstitialAdSequences, placementName);
}
const RewardedAdSequence* CVSettings::GetRewardedVideoSequenceByPlacement(PlacementNames placementName) {
    return FindByPlacement(Instance().RewardedAdSequences, placementName);
}
const NativeAdSequence* CVSettings::GetNativeAdSequenceByPlacement(PlacementNames placementName) {
    return FindByPlacement(Instance().NativeAdSequences, placementName);
}

// Taken by value and moved in, so a caller that passes a temporary pays for no copy. Pointers
// obtained earlier from `GetBannerAdSequenceByPlacement` must not be used after this; the same
// goes for the other three lists and their lookups.
void CVSettings::OverrideBannerAdSequences(std::vector<BannerAdSequence> bannerSequences) {
    Instance().BannerAdSequences = std::move(bannerSequences);
}
void CVSettings::OverrideInterstitialAdSequences(std::vector<InterstitialAdSequence> interstitialSequences) {
    Instance().InterstitialAdSequences = std::move(interstitialSequences);
}
void CVSettings::OverrideRewardedVideoSequences(std::vector<RewardedAdSequence> rewardedVideoSequences) {
    Instance().RewardedAdSequences = std::move(rewardedVideoSequences);
}
void CVSettings::OverrideNativeAdSequences(std::vector<NativeAdSequence> nativeAdSequences) {
    Instance().NativeAdSequences = std::move(nativeAdSequences);
}

// A reference to the live record, so a holder also sees what `OverrideFullScreenPacing` changes
// later.
const AdPacing& CVSettings::GetFullScreenPacing() {
    return Instance().FullScreenPacing;
}

const PlacementPacing* CVSettings::GetPlacementPacing(PlacementNames placementName) {
    return FindByPlacement(Instance().PlacementPacings, placementName);
}

void CVSettings::OverrideFullScreenPacing(const PacingOverride& changes) {
    changes.ApplyTo(Instance().FullScreenPacing);
}

// Searches by itself instead of through `FindByPlacement`, whose result is const, because the
// record found is changed in place. With duplicates the first one is changed, the same one that
// `GetPlacementPacing` returns.
void CVSettings::OverridePlacementPacing(PlacementNames placementName, const PacingOverride& changes) {
    auto& list = Instance().PlacementPacings;
    auto found = std::find_if(list.begin(), list.end(), [placementName](const PlacementPacing& p) {
        return p.PlacementName == placementName;
    });
    // `insert` may move the whole list to new memory, so the iterator it returns must replace the
    // old one. The new record starts from a default `AdPacing`, to which the changes are then
    // applied.
    if (found == list.end()) found = list.insert(list.end(), PlacementPacing(placementName, AdPacing{}));
    changes.ApplyTo(*found);
}

// The position counts steps of every kind: if the matching step is the third in the list, the
// result is 2. Zero is therefore a valid answer, and callers must compare with -1 as
// `CanSyncNetworkData` does.
std::int32_t CVSettings::GetProjectSyncedStatus() {
    const auto meta = SharedUtils::GetMeta();
    if (!meta) return -1;
    const std::string platformName = platform::EnumName(Instance().Platform);
    const auto& list = meta->CheckList;
    const auto found = std::find_if(list.begin(), list.end(), [&](const Shared::ProjectComplete& step) {
        // The step stores its platform as text, so the comparison needs the exact spelling that
        // `EnumName` gives.
        return step.SyncType == "Project" && step.Platform == platformName;
    });
    return found == list.end() ? -1 : static_cast<std::int32_t>(found - list.begin());
}

bool CVSettings::ValidateSignature(const std::optional<std::string>& /*signature*/,
                                   std::string& errorMessage) const {
    // Tells an unset signature from one of the wrong length. One that is present but empty gets
    // the second message, not this one.
    if (!UserSignature) {
        errorMessage = "Please provide your user signature !";
        return false;
    }
    if (!ValidSignatureLength(UserSignature)) {
        errorMessage = "Please provide a valid user signature !";
        return false;
    }
    return true;
}

bool CVSettings::ValidateBrand(Shared::Brands /*brand*/, std::string& errorMessage) const {
    const auto value = static_cast<std::int32_t>(Brand);
    // Rejects a number that is no brand before it reaches the bundle check. `Ivorystep` is the
    // upper bound, so a brand numbered above it is refused until this line is changed.
    if (value < 0 || value > static_cast<std::int32_t>(Shared::Brands::Ivorystep)) return false;
    // Compares the brand with the identifier of the application that is running, not with the
    // `BundleIdentifier` field.
    if (Tavrik::TVKSettings::IsBundleIDValid(Brand, platform::Application::Identifier())) return true;
    errorMessage = "Please choose corret Brand for this project !";
    return false;
}

bool CVSettings::ValidateBannerSequence(const std::vector<BannerAdSequence>& /*sequence*/,
                                        std::string& errorMessage) const {
    return ValidateSequences(BannerAdSequences, errorMessage);
}
bool CVSettings::ValidateInterstitialSequence(const std::vector<InterstitialAdSequence>& /*sequence*/,
                                              std::string& errorMessage) const {
    return ValidateSequences(InterstitialAdSequences, errorMessage);
}
bool CVSettings::ValidateRewardedVideoSequence(const std::vector<RewardedAdSequence>& /*sequence*/,
                                               std::string& errorMessage) const {
    return ValidateSequences(RewardedAdSequences, errorMessage);
}
bool CVSettings::ValidateNativeAdSequence(const std::vector<NativeAdSequence>& /*sequence*/,
                                          std::string& errorMessage) const {
    return ValidateSequences(NativeAdSequences, errorMessage);
}

// Stops at the first problem: the shared limits come first, then the records in list order, where
// a repeated placement is reported before a negative limit of the same record.
bool CVSettings::ValidatePacing(std::string& errorMessage) const {
    // `Problem` gives the name of the offending field for the message, and an empty text when
    // there is none.
    if (const std::string field = FullScreenPacing.Problem(); !field.empty()) {
        errorMessage = "Pacing of all full-screen ads has a negative " + field + " !";
        return false;
    }
    for (auto it = PlacementPacings.begin(); it != PlacementPacings.end(); ++it) {
        // Looking ahead is enough: a twin earlier in the list would already have ended the loop
        // when its own turn came.
        const auto again = std::find_if(std::next(it), PlacementPacings.end(), [&](const PlacementPacing& p) {
            return p.PlacementName == it->PlacementName;
        });
        if (again != PlacementPacings.end()) {
            errorMessage =
                "Pacing of placement " + Quoted(it->PlacementName) + " is defined multiple times !";
            return false;
        }
        if (const std::string field = it->Problem(); !field.empty()) {
            errorMessage =
                "Pacing of placement " + Quoted(it->PlacementName) + " has a negative " + field + " !";
            return false;
        }
    }
    return true;
}

// The brand is not looked at until the signature's length is right.
bool CVSettings::CanGetIDs() {
    if (!ValidSignatureLength(UserSignature)) return false;
    return ValidateBrand(Brand, error);
}

bool CVSettings::CanSyncNetworkData() {
    // Evaluation stops at the first false, so the order decides which check is reported. The sync
    // status is read for the platform of `Instance()`, while the signature, brand and sequences
    // are this object's. Rewarded and native sequences and the pacing play no part.
    return SharedUtils::GetProjectId() != -1 && GetProjectSyncedStatus() != -1 && CanGetIDs() &&
           ValidateBannerSequence(BannerAdSequences, error) &&
           ValidateInterstitialSequence(InterstitialAdSequences, error);
}

void CVSettings::SetupAdNetworkIDs() {
    const auto& source = Instance();
    // Serves each store whose flat record is absent. It must be a named local that outlives the
    // three references below. Such a store still ends up with per-network records, made from the
    // default field values, so the optionals are filled after this call in either case.
    const AdIds none;
    const AdIds& g = source.Google_IDs ? *source.Google_IDs : none;
    const AdIds& am = source.Amazon_IDs ? *source.Amazon_IDs : none;
    const AdIds& ap = source.Apple_IDs ? *source.Apple_IDs : none;
    // These helpers hand over the fields by position, so their order must follow each
    // constructor's parameters. Two identifiers swapped here could compile unnoticed and put, say,
    // a banner's identifier in the interstitial's place.
    const auto admob = [](const AdIds& i) {
        return AdMobIDs(i.admobAppId, i.admobBanner, i.admobInterstitial, i.admobRewardedVideo,
                        i.admobNativeExpress);
    };
    const auto adcolony = [](const AdIds& i) {
        return AdColonyIDs(i.adColonyAppId, i.adColonyInterstitalZoneIDZoneId,
                           i.adColonyRewardedZoneIDZoneId);
    };
    const auto facebook = [](const AdIds& i) {
        return FacebookIDs(i.facebookBanner, i.facebookInterstitial, i.facebookRewardedVideo,
                           i.facebookNativeAd);
    };
    const auto inmobi = [](const AdIds& i) {
        return InMobiIDs(i.inMobiAccId, i.inMobiBannerId, i.inMobiInterstitialId, i.inMobiRewardedVideoId);
    };
    const auto vungle = [](const AdIds& i) {
        return VungleIDs(i.vungleAppId, i.vungleInterstitialPlacementID, i.vungleRewardedVideoPlacementID);
    };
    const auto ga = [](const AdIds& i) { return GameAnalyticsIDs(i.gaGameKey, i.gaSecretKey); };
    // The commas merely chain assignments, one per store. `g`, `am` and `ap` stay valid meanwhile,
    // even when this object is `Instance()`, because the flat records are read and not written.
    AdMob_Google = admob(g), AdMob_Amazon = admob(am), AdMob_Apple = admob(ap);
    AdColony_Google = adcolony(g), AdColony_Amazon = adcolony(am), AdColony_Apple = adcolony(ap);
    // Networks with a single identifier are built directly, without a helper.
    AppLovin_Google = AppLovinIDs(g.applovinSDKKey), AppLovin_Amazon = AppLovinIDs(am.applovinSDKKey);
    AppLovin_Apple = AppLovinIDs(ap.applovinSDKKey);
    FacebookAds_Google = facebook(g), FacebookAds_Amazon = facebook(am), FacebookAds_Apple = facebook(ap);
    InMobi_Google = inmobi(g), InMobi_Amazon = inmobi(am), InMobi_Apple = inmobi(ap);
    IronSource_Google = IronSourceIDs(g.ironSourceAppKey),
    IronSource_Amazon = IronSourceIDs(am.ironSourceAppKey);
    IronSource_Apple = IronSourceIDs(ap.ironSourceAppKey);
    Leadbolt_Google = LeadboltIDs(g.leadboltAPIKey), Leadbolt_Amazon = LeadboltIDs(am.leadboltAPIKey);
    Leadbolt_Apple = LeadboltIDs(ap.leadboltAPIKey);
    UnityAds_Google = UnityAdsIDs(g.unityAdsAppId), UnityAds_Amazon = UnityAdsIDs(am.unityAdsAppId);
    UnityAds_Apple = UnityAdsIDs(ap.unityAdsAppId);
    Vungle_Google = vungle(g), Vungle_Amazon = vungle(am), Vungle_Apple = vungle(ap);
    GameAnalytics_Google = ga(g), GameAnalytics_Amazon = ga(am), GameAnalytics_Apple = ga(ap);
}

void CVSettings::ResetAdNetworkIDs() {
    // When this object is not `Instance()`, the per-network records of `Instance()` stay as they
    // are, and the fetchers go on returning them. When it is, the fetchers return none until
    // `SetupAdNetworkIDs` or another write fills the records again.
    auto& source = Instance();
    // The flat records go too, so a later `SetupAdNetworkIDs` can't bring the old identifiers back
    // from them.
    ResetAll(source.Google_IDs, source.Amazon_IDs, source.Apple_IDs);
    ResetAll(AdMob_Amazon, AdMob_Apple, AdMob_Google, AdColony_Amazon, AdColony_Apple, AdColony_Google);
    ResetAll(AppLovin_Amazon, AppLovin_Apple, AppLovin_Google, FacebookAds_Amazon, FacebookAds_Apple,
             FacebookAds_Google);
    ResetAll(InMobi_Amazon, InMobi_Apple, InMobi_Google, IronSource_Amazon, IronSource_Apple,
             IronSource_Google);
    ResetAll(Leadbolt_Amazon, Leadbolt_Apple, Leadbolt_Google, UnityAds_Amazon, UnityAds_Apple,
             UnityAds_Google);
    ResetAll(Vungle_Amazon, Vungle_Apple, Vungle_Google, GameAnalytics_Amazon, GameAnalytics_Apple,
             GameAnalytics_Google);
}

}  // namespace VantrelInteractive::Coinvale
