#pragma once

#include <cstdint>

#include "core/PlacementNames.h"

namespace VantrelInteractive::Coinvale {

/// One placement's turn counter in the mediation object's cache: where its next rotation starts.
struct PlacementData {
    Shared::PlacementNames PlacementName = Shared::PlacementNames::MainMenu;
    std::int32_t TurnIndex = 0;

    PlacementData(Shared::PlacementNames placementName, std::int32_t turnIndex)
        : PlacementName(placementName), TurnIndex(turnIndex) {}
};

}  // namespace VantrelInteractive::Coinvale
