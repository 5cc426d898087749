#pragma once

#include "core/PlacementNames.h"
#include "core/PlacementTypes.h"

namespace VantrelInteractive::Tavrik {

/// One row of the settings' placement table: whether a screen moment shows ads, and which kind.
struct AdPlacements {
    bool Use = false;
    Shared::PlacementNames PlacementName = Shared::PlacementNames::MainMenu;
    Shared::PlacementTypes PlacementType = Shared::PlacementTypes::Network;

    AdPlacements() = default;
    AdPlacements(bool use, Shared::PlacementNames placementName, Shared::PlacementTypes placementType)
        : Use(use), PlacementName(placementName), PlacementType(placementType) {}

    template <class V>
    void Fields(V& v) {
        v("Use", Use);
        v("PlacementName", PlacementName);
        v("PlacementType", PlacementType);
    }
};

}  // namespace VantrelInteractive::Tavrik
