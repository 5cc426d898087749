#pragma once

#include <array>
#include <string_view>

#include "ads/networks/AdActivity.h"
#include "ads/networks/AdKindStatus.h"
#include "platform/sdk/AdKind.h"

namespace VantrelInteractive::Coinvale {

/// What one network has done since the mediation set it up, for a developer checking a set-up at a
/// glance: whether it was set up (and with an identifier record) and, per kind of ad, what it last did.
struct NetworkStatus {
    bool Initialized = false;
    /// The settings held an identifier record for the store platform when the network was set up.
    bool HasIdentifiers = false;
    std::array<AdKindStatus, 4> Kinds;

    const AdKindStatus& Of(platform::sdk::AdKind kind) const { return Kinds[static_cast<std::size_t>(kind)]; }
    /// Takes one activity of a kind in; `error` counts for a failed load only.
    void Record(platform::sdk::AdKind kind, AdActivity activity, std::string_view error);
};

}  // namespace VantrelInteractive::Coinvale
