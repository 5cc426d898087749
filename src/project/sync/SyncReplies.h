#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ads/settings/PacingOverride.h"
#include "core/PlacementNames.h"

#include "project/AdPlacements.h"
#include "project/sync/NetworkSequences.h"
#include "project/sync/TVKVariables.h"

namespace VantrelInteractive::Tavrik {

/// Readers of the three start-up replies. A reply is applied whole or not at all, so each reader
/// answers none, with `problem` saying why, when the body is not the JSON expected or names a member
/// that its enumeration does not have.
class SyncReplies {
public:
    /// The placements whose full-screen pacing a placement reply changes, in its order.
    using PacingChanges = std::vector<std::pair<Shared::PlacementNames, Coinvale::PacingOverride>>;

    static std::optional<TVKVariables> ReadProjectRecord(std::string_view body, std::string& problem);
    static std::optional<std::vector<AdPlacements>> ReadPlacements(std::string_view body,
                                                                   std::string& problem);
    /// The same reply's pacing changes; a negative limit is refused like an unknown member.
    static std::optional<PacingChanges> ReadPlacementPacing(std::string_view body, std::string& problem);
    /// Every run of consecutive records with one list id becomes one sequence of its records' kind, with
    /// the placement and iteration type of its first record; records of other kinds are skipped.
    static std::optional<NetworkSequences> ReadNetworkData(std::string_view body, std::string& problem);
};

}  // namespace VantrelInteractive::Tavrik
