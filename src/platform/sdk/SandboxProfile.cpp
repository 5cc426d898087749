/*
 * Reads the sandbox's settings, weeds out unusable entries and picks the one that applies to a
 * network and ad kind. Loading tries the data folder, then the assets, then the defaults, and both
 * files go through the same parser. Lookup then searches the surviving entries from the most
 * specific match to the most general.
 */
#include "platform/sdk/SandboxProfile.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/object/Engine.h"
#include "platform/object/Json.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FileSystem.h"

namespace platform::sdk {

namespace {

constexpr std::string_view kFileName = "AdSandbox.json";
constexpr std::string_view kResourcePath = "Sdk/AdSandbox";

// Returns the first problem found, so a bad entry yields one message; none means the entry is
// usable.
std::optional<std::string> RangeProblem(const AdLoadProfile& ad) {
    const auto finite = [](double x) { return std::isfinite(x); };
    // The finite test is needed because NaN compares false with everything and would pass the
    // range check alone.
    if (!finite(ad.LatencySeconds) || ad.LatencySeconds < 0) return "LatencySeconds must be 0 or more";
    if (!finite(ad.FillRate) || ad.FillRate < 0 || ad.FillRate > 1) return "FillRate must lie in [0, 1]";
    if (!finite(ad.ExpirySeconds) || ad.ExpirySeconds <= 0) return "ExpirySeconds must be above 0";
    if (!finite(ad.VideoSeconds) || ad.VideoSeconds < 0) return "VideoSeconds must be 0 or more";
    if (ad.Kind != "*" && !ParseEnum<AdKind>(ad.Kind)) return "Kind \"" + ad.Kind + "\" is not an ad kind";
    return std::nullopt;
}

std::optional<SandboxProfile> ReadFile(const std::filesystem::path& file) {
    const auto text = FileSystem::ReadText(file);
    if (!text) return std::nullopt;
    std::vector<std::string> problems;
    auto profile = SandboxProfile::Parse(*text, problems);
    // Logged even when parsing succeeds, since skipped entries do not reject the whole file.
    for (const auto& problem : problems) Log::Warning("Ad sandbox " + file.string() + ": " + problem);
    return profile;
}

}  // namespace

std::optional<SandboxProfile> SandboxProfile::Parse(std::string_view text,
                                                    std::vector<std::string>& problems) {
    SandboxProfile profile;
    if (!FromJson(text, profile, &problems)) {
        problems.emplace_back("not a sandbox profile");
        return std::nullopt;
    }
    std::vector<AdLoadProfile> kept;
    for (std::size_t i = 0; i < profile.Ads.size(); ++i) {
        const auto problem = RangeProblem(profile.Ads[i]);
        if (problem) {
            // The index is the entry's place in the file, unaffected by earlier skips, because the
            // good entries are collected in a separate list.
            problems.push_back("Ads[" + std::to_string(i) + "]: " + *problem + "; entry skipped");
        } else {
            kept.push_back(profile.Ads[i]);
        }
    }
    profile.Ads = std::move(kept);
    return profile;
}

SandboxProfile SandboxProfile::Load() {
    const auto data = DataFolder::Path() / kFileName;
    // A file that exists but does not parse falls through to the asset. One that parses wins
    // outright, even with no entries left; the two are not merged.
    if (FileSystem::Exists(data))
        if (auto profile = ReadFile(data)) return *profile;
    if (const auto asset = Engine::Current().resources().Locate(kResourcePath, {".json"}))
        if (auto profile = ReadFile(*asset)) return *profile;
    return {};
}

AdLoadProfile SandboxProfile::For(std::string_view network, AdKind kind) const {
    // Keeps the name alive for the string views below.
    const std::string kindName = EnumName(kind);
    const auto find = [&](std::string_view n, std::string_view k) {
        return std::find_if(Ads.begin(), Ads.end(),
                            [&](const AdLoadProfile& ad) { return ad.Network == n && ad.Kind == k; });
    };
    // The network outranks the kind: an entry for this network with kind "*" beats one for network
    // "*" with the exact kind.
    for (const auto& [n, k] : {std::pair<std::string_view, std::string_view>{network, kindName},
                               {network, "*"},
                               {"*", kindName},
                               {"*", "*"}}) {
        // Among duplicates the first in file order wins, and it is returned whole, with no fields
        // filled in from broader entries.
        if (const auto found = find(n, k); found != Ads.end()) return *found;
    }
    return {};
}

}  // namespace platform::sdk
