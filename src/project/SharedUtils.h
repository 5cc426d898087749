#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Brands.h"
#include "core/Orientation.h"
#include "core/Platforms.h"
#include "core/ProjectCategory.h"
#include "project/ProjectMeta.h"

namespace VantrelInteractive::Shared {

/// The libraries' shared utilities: the process-wide copy of the project's identity and switches, the
/// two log families, the server-reply error test and the platform questions several parts ask. All
/// static; main thread only.
class SharedUtils {
public:
    /// Kinds of sync step recorded in the project metadata file.
    enum class SyncTypes : std::int32_t {
        Project = 0,
        Icon = 1,
        Interstitial = 2,
        Placements = 3,
        IdFetch = 4,
        NetworkData = 5,
        Video = 6,
        CPId = 7,
    };

    // The copy of the project's identity and switches. `TVKSettings::OverrideSharedData` is their only
    // writer in the game; until it first runs they hold their initial values.
    static std::int32_t& ProjectID();  ///< -1: not assigned
    /// The developer's credential; never written to a log.
    static std::string& Signature();
    /// Master switch of every line the six log operations write.
    static bool& EnableLogs();
    static bool& TestAds();
    static Brands& Brand();
    /// Never `UDP` once the settings were copied: `UDP` is copied in as `Google`.
    static Platforms& Platform();
    static ProjectCategory& Category();

    /// Log lines of the kit ("Tavrik: ") and of the mediation and cross-promotion code ("Coinvale: ").
    /// All six write at information level, and only while `EnableLogs` is true.
    static void ShowMessage_TVK(std::string_view message);
    static void ShowWarning_TVK(std::string_view message);
    static void ShowError_TVK(std::string_view message);
    static void ShowMessage_CV(std::string_view message);
    static void ShowWarning_CV(std::string_view message);
    static void ShowError_CV(std::string_view message);

    /// Whether a server reply reads as an error by its keywords; `ignore` skips "failed", which the
    /// placement replies hold in the name `LevelFailed`.
    static bool HasError_TVK(std::string_view query, bool ignore);
    static bool HasError_CV(std::string_view query);

    static std::int32_t GetProjectId();
    static Platforms GetCurrentPlatform();
    /// True only when the preference "ConsentGiven" is exactly 1; reads the preferences each time.
    static bool GDPRConsent();
    static Orientation GameOrientation();
    /// Opens the store page of the app with this store id for `GetCurrentPlatform()`; nothing for `UDP`.
    static void OpenAppURL(std::string_view appID);

    /// The project metadata file: "<parent of the assets folder>/ProjectSettings/ProjectMeta.asset".
    static std::string GetSavePath();
    /// The metadata file read again on every call; none when it is missing or not a metadata document
    /// (a warning then says why).
    static std::optional<ProjectMeta> GetMeta();
    /// Whether the metadata records a step of this kind for this platform, whatever its `IsSynced` says;
    /// `isInterstitial` searches the ad-asset steps instead of the project-level ones.
    static bool IsSynced(SyncTypes syncType, std::string_view platform, bool isInterstitial);

private:
    struct State;
    static State& Current();
};

constexpr auto EnumNames(SharedUtils::SyncTypes) {
    using S = SharedUtils::SyncTypes;
    using E = platform::EnumEntry<S>;
    return std::array{
        E{S::Project, "Project"},       E{S::Icon, "Icon"},       E{S::Interstitial, "Interstitial"},
        E{S::Placements, "Placements"}, E{S::IdFetch, "IdFetch"}, E{S::NetworkData, "NetworkData"},
        E{S::Video, "Video"},           E{S::CPId, "CPId"}};
}

}  // namespace VantrelInteractive::Shared
