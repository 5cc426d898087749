#pragma once

#include <array>

#include "platform/object/EnumNames.h"

namespace platform::sdk {

/// The kinds of ad an ad network's SDK loads and shows.
enum class AdKind { Banner, Interstitial, Rewarded, Native };

constexpr auto EnumNames(AdKind) {
    using E = EnumEntry<AdKind>;
    return std::array{E{AdKind::Banner, "Banner"}, E{AdKind::Interstitial, "Interstitial"},
                      E{AdKind::Rewarded, "Rewarded"}, E{AdKind::Native, "Native"}};
}

/// Interstitials and rewarded videos cover the game while they show.
constexpr bool IsFullScreen(AdKind kind) {
    return kind == AdKind::Interstitial || kind == AdKind::Rewarded;
}

}  // namespace platform::sdk
