/*
 * Keeps one set of project settings for the process and offers the helpers that depend on them:
 * prefixed logging, error detection in texts, store links and lookups in the project metadata
 * file. The settings accessors return mutable references, so callers change a setting by assigning
 * to the result. Logging and store links read the settings at each call and follow a change at
 * once. Metadata lookups go from IsSynced through GetMeta to GetSavePath and keep nothing in
 * memory between calls.
 */
#include "project/SharedUtils.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <span>
#include <system_error>
#include <vector>

#include "core/ProcessState.h"
#include "platform/log/Log.h"
#include "platform/native/Screen.h"
#include "platform/native/UrlOpener.h"
#include "platform/object/Engine.h"
#include "platform/object/Json.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/Prefs.h"
#include "project/StoreLinks.h"
#include "project/TextCase.h"

namespace VantrelInteractive::Shared {

// These values hold until a caller assigns others; with EnableLogs off at first, the Show
// functions write nothing until it is switched on.
struct SharedUtils::State {
    std::int32_t ProjectID = -1;
    std::string Signature;
    bool EnableLogs = false;
    bool TestAds = false;
    Brands Brand = Brands::Tundravox;
    Platforms Platform = Platforms::Google;
    ProjectCategory Category = ProjectCategory::Action;
};

namespace {

// Each prefix carries its own separator, because WriteLine joins prefix and message with nothing
// between them.
constexpr std::string_view kKitPrefix = "Tavrik: ";
constexpr std::string_view kMediationPrefix = "Coinvale: ";

void WriteLine(std::string_view prefix, std::string_view message) {
    if (!SharedUtils::EnableLogs()) return;
    std::string line(prefix);
    line += message;
    platform::Log::Info(line);
}

// Only the query is lowered, so keywords must be given in lower case or they cannot match. The
// search is for substrings: "Load FAILED" matches "failed", and "invalidated" matches "invalid".
bool ContainsAnyKeyword(std::string_view query, std::span<const std::string_view> keywords) {
    const std::string lowered = ToLowerAscii(query);
    return std::any_of(keywords.begin(), keywords.end(), [&lowered](std::string_view keyword) {
        return lowered.find(keyword) != std::string::npos;
    });
}

// The order matters: HasError_TVK leaves out the first entry when told to ignore it, so "failed"
// has to stay in front.
constexpr std::array<std::string_view, 4> kErrorKeywords = {"failed", "sorry", "invalid", "mismatch"};

}  // namespace

SharedUtils::State& SharedUtils::Current() {
    return ProcessState<State>();
}

std::int32_t& SharedUtils::ProjectID() {
    return Current().ProjectID;
}
std::string& SharedUtils::Signature() {
    return Current().Signature;
}
bool& SharedUtils::EnableLogs() {
    return Current().EnableLogs;
}
bool& SharedUtils::TestAds() {
    return Current().TestAds;
}
Brands& SharedUtils::Brand() {
    return Current().Brand;
}
Platforms& SharedUtils::Platform() {
    return Current().Platform;
}
ProjectCategory& SharedUtils::Category() {
    return Current().Category;
}

void SharedUtils::ShowMessage_TVK(std::string_view message) {
    WriteLine(kKitPrefix, message);
}
void SharedUtils::ShowWarning_TVK(std::string_view message) {
    WriteLine(kKitPrefix, message);
}
void SharedUtils::ShowError_TVK(std::string_view message) {
    WriteLine(kKitPrefix, message);
}
void SharedUtils::ShowMessage_CV(std::string_view message) {
    WriteLine(kMediationPrefix, message);
}
void SharedUtils::ShowWarning_CV(std::string_view message) {
    WriteLine(kMediationPrefix, message);
}
void SharedUtils::ShowError_CV(std::string_view message) {
    WriteLine(kMediationPrefix, message);
}

bool SharedUtils::HasError_TVK(std::string_view query, bool ignore) {
    const std::span<const std::string_view> keywords(kErrorKeywords);
    // With `ignore` set, "Sync failed" is no error, but "Sync failed: invalid id" still is,
    // through "invalid".
    return ContainsAnyKeyword(query, ignore ? keywords.subspan(1) : keywords);
}

bool SharedUtils::HasError_CV(std::string_view query) {
    return ContainsAnyKeyword(query, kErrorKeywords);
}

std::int32_t SharedUtils::GetProjectId() {
    return ProjectID();
}

Platforms SharedUtils::GetCurrentPlatform() {
    return Platform();
}

bool SharedUtils::GDPRConsent() {
    // Only a stored 1 counts as consent; the fallback of 0 makes an unanswered question a no.
    return platform::Prefs::GetInt("ConsentGiven", 0) == 1;
}

Orientation SharedUtils::GameOrientation() {
    switch (platform::Screen::orientation()) {
        case platform::ScreenOrientation::Portrait:
        case platform::ScreenOrientation::PortraitUpsideDown:
            return Orientation::Portrait;
        // Takes both landscape directions and any other value the screen may report.
        default:
            return Orientation::Landscape;
    }
}

void SharedUtils::OpenAppURL(std::string_view appID) {
    switch (GetCurrentPlatform()) {
        case Platforms::Google:
            platform::UrlOpener::Open(StoreLinks::GooglePlay(appID));
            break;
        case Platforms::Apple:
            platform::UrlOpener::Open(StoreLinks::AppStoreApp(appID));
            break;
        case Platforms::Amazon:
            platform::UrlOpener::Open(StoreLinks::Amazon(appID));
            break;
        // No link is opened here, so the call has no effect on this platform.
        case Platforms::UDP:
            break;
    }
}

// The metadata file lies in a folder beside the assets folder: assets at "/game/Assets" give
// "/game/ProjectSettings/ProjectMeta.asset". The path is made absolute first, so a relative
// setting also has a parent to step up to.
std::string SharedUtils::GetSavePath() {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path assets = fs::absolute(platform::Engine::Current().settings().assets, error).lexically_normal();
    // Without this, the parent of "/game/Assets/" would be "/game/Assets" itself, and the file
    // would be looked for inside the assets.
    if (!assets.has_filename()) assets = assets.parent_path();  // written with a trailing separator
    const fs::path settingsFolder = assets.parent_path().string() + "/ProjectSettings";
    return (settingsFolder / "ProjectMeta.asset").string();
}

// None when the file is absent, unreadable or not an object. Problems within an object are only
// logged, and the metadata is still returned with what could be read. The file is read again on
// each call, so edits show at once, at the cost of disk access.
std::optional<ProjectMeta> SharedUtils::GetMeta() {
    const std::string path = GetSavePath();
    if (!platform::FileSystem::Exists(path)) return std::nullopt;
    const auto text = platform::FileSystem::ReadText(path);
    if (!text) return std::nullopt;
    ProjectMeta meta;
    std::vector<std::string> problems;
    const bool isObject = platform::FromJson(*text, meta, &problems);
    for (const auto& problem : problems) platform::Log::Warning("Project metadata " + path + ": " + problem);
    if (!isObject) return std::nullopt;
    return meta;
}

bool SharedUtils::IsSynced(SyncTypes syncType, std::string_view platformName, bool isInterstitial) {
    const auto meta = GetMeta();
    if (!meta) return false;
    const std::string type = platform::EnumName(syncType);
    // Generic because the two lists hold different entry types that share these fields. Both
    // comparisons are exact, letter case included.
    const auto matches = [&](const auto& entry) {
        return entry.SyncType == type && entry.Platform == platformName;
    };
    // The flag picks the list to search: the ad steps when set, the project steps otherwise. An
    // empty list gives false.
    return isInterstitial ? std::any_of(meta->AdCompleted.begin(), meta->AdCompleted.end(), matches)
                          : std::any_of(meta->CheckList.begin(), meta->CheckList.end(), matches);
}

}  // namespace VantrelInteractive::Shared
