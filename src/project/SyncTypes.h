#pragma once

#include <array>
#include <cstdint>

#include "platform/object/EnumNames.h"

namespace VantrelInteractive::Tavrik {

/// The kit's own copy of `SharedUtils::SyncTypes`, same members and values, declared for the kit's
/// authoring tools; the game itself uses the shared one.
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

constexpr auto EnumNames(SyncTypes) {
    using S = SyncTypes;
    using E = platform::EnumEntry<S>;
    return std::array{
        E{S::Project, "Project"},       E{S::Icon, "Icon"},       E{S::Interstitial, "Interstitial"},
        E{S::Placements, "Placements"}, E{S::IdFetch, "IdFetch"}, E{S::NetworkData, "NetworkData"},
        E{S::Video, "Video"},           E{S::CPId, "CPId"}};
}

}  // namespace VantrelInteractive::Tavrik
