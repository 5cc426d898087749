#pragma once

#include <optional>
#include <string>

#include "ads/settings/PacingOverride.h"

namespace VantrelInteractive::Tavrik {

/// What a placement record of the authors' server may say of the placement's full-screen pacing, beside
/// the row the placement table takes (`AdPlacementsServer`): the placement's member name and the changes.
struct PlacementPacingServer {
    std::string Placement;
    std::optional<Coinvale::PacingOverride> Pacing;

    template <class V>
    void Fields(V& v) {
        v("Placement", Placement);
        v("Pacing", Pacing);
    }
};

}  // namespace VantrelInteractive::Tavrik
