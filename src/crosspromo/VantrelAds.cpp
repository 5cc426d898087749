/*
 * Carries house ads from the server to the screen. Three coroutines run in a chain:
 * InitializeVantrelAds stores the promoted projects, ConfigureBaseAds keeps the file records of
 * complete ones, and DownloadAds brings the files to disk. Each starts the next only on success,
 * and an early end leaves its reason in fetchProblem_. The Show methods share one path:
 * SelectNextAd moves the kind's position, Current turns it into a record, the files are looked up
 * on disk, and CreateView instantiates the cached template for the view to fill. Positions are
 * indices into crossPromoURLs, so they depend on that list's order.
 */
#include "crosspromo/VantrelAds.h"

#include <algorithm>
#include <charconv>

#include "ads/Coinvale.h"
#include "core/Orientation.h"
#include "crosspromo/CrossPromoReplies.h"
#include "crosspromo/HouseAdFileCheck.h"
#include "crosspromo/VantrelAdsBanner.h"
#include "crosspromo/VantrelAdsIcon.h"
#include "crosspromo/VantrelAdsInterstitial.h"
#include "crosspromo/VantrelAdsNative.h"
#if RICOCHET_HAS_VIDEO
#include "crosspromo/VantrelAdsVideo.h"
#endif
#include "platform/log/Log.h"
#include "platform/net/ServerAddress.h"
#include "platform/net/WebForm.h"
#include "platform/net/WebRequest.h"
#include "platform/object/EnumNames.h"
#include "platform/object/GameObject.h"
#include "platform/object/Resources.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/ImageDecoder.h"
#include "project/SharedUtils.h"

namespace VantrelInteractive::Coinvale {

using Shared::AdTypes;
using Shared::SharedUtils;

namespace {

// Indexed by Kind, so the order here must match that enum: a new kind needs its name at the same
// place in both.
constexpr std::string_view kTemplateNames[] = {"IconAd", "BannerAd", "InterstitialAd", "NativeAd", "VideoAd"};

/// The body of a list reply that is neither a failed request nor a refusal; a failure is logged, a
/// refusal is not.
std::optional<std::string> Accepted(const platform::WebRequest& request) {
    // The request's own error is tested first, so the text of a failed request is never taken for
    // a list.
    if (!request.error().empty()) {
        SharedUtils::ShowError_CV(request.error());
        return std::nullopt;
    }
    std::string body(request.text());
    if (SharedUtils::HasError_CV(body)) return std::nullopt;
    return body;
}

/// Why a list request brought no list, in a player's words; the log has the details.
std::string Unanswered(const platform::WebRequest& request) {
    // Meant to be called only after Accepted gave nothing. With no request error left to blame,
    // the body itself must have been a refusal. Response code 0 means that no HTTP answer arrived
    // at all.
    if (request.error().empty()) return "the server refused the request";
    if (request.responseCode() == 0) return "the server could not be reached";
    return "the server answered " + std::to_string(request.responseCode());
}

std::optional<std::int32_t> ProjectNumber(std::string_view name) {
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // The whole name has to be a number that fits. "12" gives 12; "12ab" parses as 12 but stops
    // before the end and is rejected; an empty name or one too large for 32 bits sets the error
    // code.
    if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
    return number;
}

}  // namespace

std::string VantrelAds::AdDownloadBaseLink() {
    return platform::ServerAddress::Url("/vantrelads/ads/");
}

// Returns without waiting for the fetch. Callers learn the outcome later from FetchCompleted() and
// FetchProblem().
void VantrelAds::VantrelAdsInit() {
    StartCoroutine(InitializeVantrelAds());
}

platform::Routine VantrelAds::InitializeVantrelAds() {
    // Templates are cached before anything can end this coroutine early, so they do not depend on
    // the fetch.
    CacheAdTemplates();
    if (SharedUtils::ProjectID() == -1) {
        SharedUtils::ShowError_CV("Project Id Not Created. Sync Project First");
        fetchProblem_ = "the project has no id";
        co_return;
    }
    platform::WebForm form;
    form.AddField("ProjectId", std::to_string(SharedUtils::ProjectID()));
    form.AddField("Signature", SharedUtils::Signature());
    form.AddField("Platform", platform::EnumName(SharedUtils::Platform()));
    form.AddField("Brand", platform::EnumName(SharedUtils::Brand()));
    form.AddField("Category", platform::EnumName(SharedUtils::Category()));
    auto request = platform::WebRequest::Post(
        platform::ServerAddress::Url("/vantrelads/scripts/fetchcpproject.php"), form);
    co_await request;
    const auto body = Accepted(request);
    if (!body) {
        fetchProblem_ = Unanswered(request);
        co_return;
    }
    // This text anywhere in the reply ends the start before the list is parsed, so that a game
    // with nothing to promote gets its own reason and not that of an unreadable reply.
    if (body->find("No Promo Message Synced") != std::string::npos) {
        fetchProblem_ = "this game promotes no other";
        co_return;
    }
    std::string problem;
    auto projects = CrossPromoReplies::ReadProjectList(*body, problem);
    if (!projects) {
        request.WarnUnexpectedReply(problem, "no house ads");
        SharedUtils::ShowError_CV("The promoted projects' reply could not be read (" + problem +
                                  "); no house ads.");
        fetchProblem_ = "the server's reply could not be read";
        co_return;
    }
    // Must be stored before the next coroutine starts, because ConfigureBaseAds builds its form
    // from this member. GetPromoText later picks its statements from it too.
    crossPromoData = std::move(*projects);
    StartCoroutine(ConfigureBaseAds());
}

platform::Routine VantrelAds::ConfigureBaseAds() {
    platform::WebForm form;
    // Fields are numbered from 1 and Count tells how many there are: projects 12 and 40 go out as
    // ProjectId1=12, ProjectId2=40 and Count=2.
    for (std::size_t at = 0; at < crossPromoData.size(); ++at)
        form.AddField("ProjectId" + std::to_string(at + 1), std::to_string(crossPromoData[at].Project));
    form.AddField("Signature", SharedUtils::Signature());
    form.AddField("Platform", platform::EnumName(SharedUtils::Platform()));
    form.AddField("Count", std::to_string(crossPromoData.size()));
    auto request = platform::WebRequest::Post(
        platform::ServerAddress::Url("/vantrelads/scripts/fetchcpadurl.php"), form);
    co_await request;
    const auto body = Accepted(request);
    if (!body) {
        fetchProblem_ = Unanswered(request);
        co_return;
    }
    std::string problem;
    auto records = CrossPromoReplies::ReadAssetList(*body, problem);
    if (!records) {
        request.WarnUnexpectedReply(problem, "no house ads");
        SharedUtils::ShowError_CV("The house-ad files' reply could not be read (" + problem +
                                  "); no house ads.");
        fetchProblem_ = "the server's reply could not be read";
        co_return;
    }
    // Runs before the eligibility test, so a dropped record does not count towards its project: if
    // its only icon lies outside the folder, the whole project is left out. It also keeps such
    // links away from LocalPath, whose result is later written to and deleted.
    std::erase_if(*records, [&](const CrossPromoURL& record) {
        if (IsInsideProjectFolder(record)) return false;
        request.WarnUnexpectedReply("file \"" + record.FileLink + "\" of project " +
                                        std::to_string(record.Project) + " lies outside the project's folder",
                                    "that record is dropped");
        return true;
    });
    // Eligibility is judged per project against the full reply, but records are copied one by one.
    // A complete project therefore keeps all its records, videos included, and an incomplete one
    // logs its warning once for each record.
    for (const CrossPromoURL& record : *records)
        if (IsAdEligible(record.Project, *records)) crossPromoURLs.push_back(record);
    // Needs crossPromoURLs already filled, since a project without a record there counts as no
    // longer promoted. It comes before the empty check, so when no project is eligible, every
    // folder named by a number is deleted.
    CleanExtraAds();
    if (crossPromoURLs.empty()) {
        SharedUtils::ShowWarning_CV("No Id Fetch. Check the server");
        fetchProblem_ = "no promoted game has its ads";
        co_return;
    }
    StartCoroutine(DownloadAds());
}

bool VantrelAds::IsAdEligible(std::int32_t project, const std::vector<CrossPromoURL>& records) {
    bool icon = false;
    bool picture = false;
    for (const CrossPromoURL& record : records) {
        if (record.Project != project) continue;
        icon = icon || record.AdType == static_cast<std::int32_t>(AdTypes::ICON);
        picture = picture || record.AdType == static_cast<std::int32_t>(AdTypes::INTERSTITIAL);
        // Both kinds found settles it, so the remaining records need no look. Reaching the end of
        // the loop means at least one is lacking.
        if (icon && picture) return true;
    }
    SharedUtils::ShowWarning_CV(std::string(icon ? "" : "Icon Ad") + (picture ? "" : "Interstitial Ad") +
                                " Hasn't Been Synced");
    return false;
}

void VantrelAds::CleanExtraAds() const {
    const auto folders = platform::FileSystem::ListDirectories(platform::DataFolder::Path());
    if (!folders) return;
    for (const auto& folder : *folders) {
        // Only folders whose whole name is a number are candidates for deletion. The data folder
        // may hold other folders, and those are passed over.
        const auto project = ProjectNumber(folder.filename().string());
        if (!project) continue;
        const bool promoted = std::ranges::any_of(
            crossPromoURLs, [&](const CrossPromoURL& record) { return record.Project == *project; });
        if (!promoted) platform::FileSystem::DeleteDirectory(folder);
    }
}

platform::Routine VantrelAds::DownloadAds() {
    // Walks a copy, because the coroutine is suspended inside the loop and the member is public.
    // The record reference stays valid across each wait even if the list changes meanwhile.
    for (const CrossPromoURL& record : std::vector(crossPromoURLs)) {
#if !RICOCHET_HAS_VIDEO
        // Never shown in a build without a video player, so never fetched.
        if (record.AdType == static_cast<std::int32_t>(AdTypes::VIDEO)) continue;
#endif
        const auto target = LocalPath(record);
        // A good file from an earlier start is kept and the loop moves on. A faulty one is deleted
        // and falls through to the download below, just like a file that was missing.
        if (platform::FileSystem::Exists(target)) {
            // A file kept from an earlier start is checked as well: one spoilt since, or kept by a build that
            // did not check, is fetched again now. One check a frame keeps each frame short.
            const std::string fault = KindFault(record);
            co_await platform::NextFrame{};
            if (fault.empty()) continue;
            DropDownload(record, fault);
        }
        // The folder is named after the project's number, which IsInsideProjectFolder has already
        // matched with the first part of the link. CleanExtraAds relies on the same naming.
        platform::FileSystem::CreateDirectories(platform::DataFolder::Path() /
                                                std::to_string(record.Project));
        auto request = platform::WebRequest::Get(AdDownloadBaseLink() + record.FileLink);
        request.SetDownloadFile(target);
        co_await request;
        // A failed file is only logged and the loop goes on, so one bad download does not hold
        // back the other ads. A file that did arrive is still checked, because an error page can
        // come with a success status.
        if (!request.error().empty()) {
            SharedUtils::ShowWarning_CV("Ads download Failed." + request.error());
        } else if (const std::string fault = KindFault(record); !fault.empty()) {
            DropDownload(record, fault);
        }
    }
    // Set before the mediation object is told, so that code asking FetchCompleted() during that
    // call already gets true. Files may still be missing at this point; the Show methods cope with
    // that one by one.
    fetchCompleted_ = true;
    // Screens that asked for house ads meanwhile get them now.
    if (Coinvale* mediation = Coinvale::Instance()) mediation->CrossPromoFetchCompleted();
}

std::string VantrelAds::KindFault(const CrossPromoURL& record) {
    return HouseAdFileCheck::Fault(LocalPath(record), static_cast<AdTypes>(record.AdType));
}

// Gone, the file is fetched again at the next start, when the server may send the right one.
void VantrelAds::DropDownload(const CrossPromoURL& record, const std::string& fault) {
    platform::FileSystem::Delete(LocalPath(record));
    platform::Log::Warning("Coinvale: House-ad file \"" + record.FileLink +
                           "\" is dropped, to be fetched again: " + fault + ".");
}

bool VantrelAds::IsInsideProjectFolder(const CrossPromoURL& record) {
    const std::filesystem::path link(record.FileLink);
    const auto parts = std::ranges::distance(link.begin(), link.end());
    // For project 12, "12/icon.png" passes. "icon.png" has one part only, "40/icon.png" starts
    // with another project, "12/../40/icon.png" climbs out, and "/12/icon.png" is absolute.
    // Backslashes are refused because they separate folders on Windows but are plain characters
    // elsewhere, which would make the count of parts depend on the platform.
    const bool inside =
        link.is_relative() && record.FileLink.find('\\') == std::string::npos &&
        std::ranges::none_of(link, [](const auto& part) { return part == ".." || part == "."; }) &&
        parts >= 2 && *link.begin() == std::to_string(record.Project);
    if (!inside)
        SharedUtils::ShowWarning_CV("House-ad file \"" + record.FileLink + "\" of project " +
                                    std::to_string(record.Project) +
                                    " is dropped: it must lie in the project's own folder.");
    return inside;
}

std::filesystem::path VantrelAds::LocalPath(const CrossPromoURL& record) {
    // Joining an absolute path would discard the data folder, so this relies on records having
    // passed IsInsideProjectFolder.
    return platform::DataFolder::Path() / record.FileLink;
}

// Reads and decodes the file anew on each call. Null stands for both a missing and an undecodable
// file, and callers treat the two alike.
HouseAdPicture VantrelAds::LoadImage(const CrossPromoURL& record) {
    const auto path = LocalPath(record);
    if (!platform::FileSystem::Exists(path)) {
        SharedUtils::ShowWarning_CV("House-ad file \"" + record.FileLink + "\" was not downloaded.");
        return nullptr;
    }
    auto decoded = platform::ImageDecoder::DecodeFile(path);
    return decoded ? std::make_shared<const platform::Image>(std::move(*decoded)) : nullptr;
}

void VantrelAds::SelectNextAd(AdTypes adType, std::int32_t currentIndex) {
    std::int32_t* position = nullptr;
    std::int32_t* project = nullptr;
    // Banner and native ads have no records of their own: banners rotate through the icon records
    // and native ads through the full-screen ones, each with a separate position. Only the kinds
    // that look up further data by project also store a project number.
    AdTypes source = AdTypes::ICON;
    switch (adType) {
        case AdTypes::ICON:
            position = &currentIcon;
            break;
        case AdTypes::BANNER:
            position = &currentBanner, project = &currentBannerProject;
            break;
        case AdTypes::INTERSTITIAL:
            position = &currentInterstitial, project = &currentInterstitialProject,
            source = AdTypes::INTERSTITIAL;
            break;
        case AdTypes::NATIVE:
            position = &currentNative, project = &currentNativeProject, source = AdTypes::INTERSTITIAL;
            break;
        case AdTypes::VIDEO:
            position = &currentVideo, source = AdTypes::VIDEO;
            break;
        default:
            return;
    }
    // One pass finds both the kind's first record and the first one after currentIndex. With icons
    // at indices 0 and 2, a start of -1 gives 0, then 2, and then nothing lies beyond, so it wraps
    // to 0. A single record is simply chosen again.
    std::int32_t first = -1;
    std::int32_t next = -1;
    for (std::int32_t at = 0; at < static_cast<std::int32_t>(crossPromoURLs.size()); ++at) {
        if (crossPromoURLs[at].AdType != static_cast<std::int32_t>(source)) continue;
        if (first == -1) first = at;
        if (at > currentIndex) {
            next = at;
            break;
        }
    }
    // With no record of the kind the position is left as it was, so one that was never set stays
    // at -1 and Current reports it.
    if (first == -1) return;
    *position = next != -1 ? next : first;
    if (project != nullptr) *project = crossPromoURLs[*position].Project;
}

// The pointer leads into crossPromoURLs and is valid only until that list changes. The range check
// also covers -1, the value before any record is chosen.
const CrossPromoURL* VantrelAds::Current(AdTypes adType, std::int32_t position) const {
    if (position < 0 || position >= static_cast<std::int32_t>(crossPromoURLs.size())) {
        SharedUtils::ShowWarning_CV("No " + platform::EnumName(adType) + " house ad to show.");
        return nullptr;
    }
    return &crossPromoURLs[position];
}

template <class View>
View* VantrelAds::CreateView(Kind kind) {
    const std::string name(kTemplateNames[kind]);
    if (!templates_[kind]) {
        SharedUtils::ShowWarning_CV("The " + name + " template is missing; no house ad shown.");
        return nullptr;
    }
    platform::GameObject* object = Instantiate(*templates_[kind]);
    View* view = object != nullptr ? object->GetComponent<View>() : nullptr;
    // An instantiated template without the expected view is destroyed again, since nothing would
    // fill it and it would stay on screen as an empty ad.
    if (view == nullptr) {
        SharedUtils::ShowWarning_CV("The " + name + " template holds no house-ad view; no house ad shown.");
        if (object != nullptr) Destroy(object);
        return nullptr;
    }
    return view;
}

void VantrelAds::ShowIcon() {
    SelectNextAd(AdTypes::ICON, currentIcon);
    const CrossPromoURL* record = Current(AdTypes::ICON, currentIcon);
    // The picture is loaded before the view is created, so a missing file leaves nothing on
    // screen. The rotation has already moved on by then, and the next call tries the following
    // record.
    const HouseAdPicture icon = record != nullptr ? LoadImage(*record) : nullptr;
    if (!icon) return;
    if (auto* view = CreateView<VantrelAdsIcon>(Icon))
        view->CreateAd(icon, record->Name, record->DownloadLink);
}

void VantrelAds::ShowBanner() {
    SelectNextAd(AdTypes::BANNER, currentBanner);
    const CrossPromoURL* record = Current(AdTypes::BANNER, currentBanner);
    // GetIcon takes the project's first icon record, which need not be the one the rotation stands
    // on. If a project has two icons, the picture comes from the first, while the name and link
    // come from the current record.
    const HouseAdPicture icon = record != nullptr ? GetIcon(currentBannerProject) : nullptr;
    if (!icon) return;
    if (auto* view = CreateView<VantrelAdsBanner>(Banner))
        view->CreateAd(icon, record->Name, GetPromoText(currentBannerProject), record->DownloadLink);
}

void VantrelAds::ShowInterstitial() {
    SelectNextAd(AdTypes::INTERSTITIAL, currentInterstitial);
    const CrossPromoURL* record = Current(AdTypes::INTERSTITIAL, currentInterstitial);
    const HouseAdPicture picture = record != nullptr ? LoadImage(*record) : nullptr;
    // The icon is looked up only once the picture has loaded, so the single test below covers a
    // missing record, picture or icon.
    const HouseAdPicture icon = picture ? GetIcon(currentInterstitialProject) : nullptr;
    if (!icon) return;
    if (auto* view = CreateView<VantrelAdsInterstitial>(Interstitial))
        view->CreateAd(picture, icon, record->Name, GetPromoText(currentInterstitialProject),
                       record->DownloadLink);
}

void VantrelAds::ShowNativeAd() {
    ShowNative(std::nullopt);
}

void VantrelAds::ShowNativeAdWithPosition(float PosX, float PosY) {
    ShowNative(glm::vec2(PosX, PosY));
}

// Both public native calls end here; an empty position means that the view is created without
// coordinates. The steps are those of the interstitial, but with a position and project of its
// own, so showing one kind does not move the other's rotation.
void VantrelAds::ShowNative(std::optional<glm::vec2> position) {
    SelectNextAd(AdTypes::NATIVE, currentNative);
    const CrossPromoURL* record = Current(AdTypes::NATIVE, currentNative);
    const HouseAdPicture picture = record != nullptr ? LoadImage(*record) : nullptr;
    const HouseAdPicture icon = picture ? GetIcon(currentNativeProject) : nullptr;
    if (!icon) return;
    auto* view = CreateView<VantrelAdsNative>(Native);
    if (view == nullptr) return;
    const std::string promo = GetPromoText(currentNativeProject);
    if (position)
        view->CreateAdWithPosition(position->x, position->y, picture, icon, record->Name, promo,
                                   record->DownloadLink);
    else
        view->CreateAd(picture, icon, record->Name, promo, record->DownloadLink);
}

void VantrelAds::ShowVideo() {
    ShowVideoAt(std::nullopt);
}

void VantrelAds::ShowVideoWithPosition(float PosX, float PosY) {
    ShowVideoAt(glm::vec2(PosX, PosY));
}

void VantrelAds::ShowVideoAt(std::optional<glm::vec2> position) {
#if !RICOCHET_HAS_VIDEO
    // The browser build has no video player: the other house-ad kinds stand in.
    static bool told = false;
    if (!told)
        platform::Log::Info(
            "VantrelAds: video house ads are not offered here: this build has no video player");
    told = true;
    (void)position;
#else
    SelectNextAd(AdTypes::VIDEO, currentVideo);
    const CrossPromoURL* record = Current(AdTypes::VIDEO, currentVideo);
    if (record == nullptr) return;
    // The view receives a path, not a decoded picture, so LoadImage and its check for a missing
    // file are not involved and the check is made here.
    const std::string path = LocalPath(*record).string();
    if (!platform::FileSystem::Exists(path)) {
        SharedUtils::ShowWarning_CV("House-ad file \"" + record->FileLink + "\" was not downloaded.");
        return;
    }
    auto* view = CreateView<VantrelAdsVideo>(Video);
    if (view == nullptr) return;
    if (position)
        view->CreateAdWithPosition(position->x, position->y, path, record->Name, record->DownloadLink);
    else
        view->CreateAd(path, record->Name, record->DownloadLink);
#endif
}

void VantrelAds::DestroyAd(AdTypes adType) {
    // Takes the list of views of any type and destroys each view's whole game object, not just the
    // component, so the widgets of the template go with it.
    const auto destroyAll = [](auto views) {
        for (auto* view : views) Destroy(view->gameObject());
    };
    switch (adType) {
        case AdTypes::ICON:
            return destroyAll(FindObjectsOfType<VantrelAdsIcon>(true));
        case AdTypes::BANNER:
            return destroyAll(FindObjectsOfType<VantrelAdsBanner>(true));
        case AdTypes::INTERSTITIAL:
            return destroyAll(FindObjectsOfType<VantrelAdsInterstitial>(true));
        case AdTypes::NATIVE:
            return destroyAll(FindObjectsOfType<VantrelAdsNative>(true));
#if RICOCHET_HAS_VIDEO
        case AdTypes::VIDEO:
            return destroyAll(FindObjectsOfType<VantrelAdsVideo>(true));
#endif
        default:
            return;
    }
}

HouseAdPicture VantrelAds::GetIcon(std::int32_t projectID) const {
    // Finds the first icon record in list order. Eligible projects have one, but its file may
    // still be missing, so the result can be null either way.
    const auto icon = std::ranges::find_if(crossPromoURLs, [&](const CrossPromoURL& record) {
        return record.Project == projectID && record.AdType == static_cast<std::int32_t>(AdTypes::ICON);
    });
    return icon != crossPromoURLs.end() ? LoadImage(*icon) : nullptr;
}

HouseAdPicture VantrelAds::GetInterstitial(std::int32_t) const {
    const CrossPromoURL* record = Current(AdTypes::INTERSTITIAL, currentInterstitial);
    return record != nullptr ? LoadImage(*record) : nullptr;
}

std::string VantrelAds::GetPromoText(std::int32_t ProjectID) {
    const auto entry = std::ranges::find(crossPromoData, ProjectID, &CrossPromoData::Project);
    // The empty check must come before the draw: both bounds of the distribution are inclusive,
    // and size() - 1 on an empty list would wrap round to a huge index. Three statements give a
    // draw from 0 to 2.
    if (entry == crossPromoData.end() || entry->PromoMessage.empty()) return {};
    std::uniform_int_distribution<std::size_t> pick(0, entry->PromoMessage.size() - 1);
    return entry->PromoMessage[pick(random_)];
}

void VantrelAds::CacheAdTemplates() {
    // Read once at the start, so the templates keep this orientation afterwards. Anything other
    // than portrait takes the landscape set: the icon's path then ends in "IconAd (Landscape)". A
    // slot left null is reported by CreateView when its kind is asked for.
    const std::string orientation =
        SharedUtils::GameOrientation() == Shared::Orientation::Portrait ? " (Portrait)" : " (Landscape)";
    for (int kind = 0; kind < KindCount; ++kind) {
        const std::string path = "VantrelInteractive/Coinvale/VantrelAds/Prefabs/" +
                                 std::string(kTemplateNames[kind]) + orientation;
        templates_[kind] = platform::Resources::Load<platform::Template>(path);
    }
}

}  // namespace VantrelInteractive::Coinvale
