#pragma once

#include "ads/settings/AdPacing.h"
#include "core/PlacementNames.h"

namespace VantrelInteractive::Coinvale {

/// One placement's own limits on its full-screen ads, on top of those of all full-screen ads.
struct PlacementPacing : AdPacing {
    Shared::PlacementNames PlacementName = Shared::PlacementNames::MainMenu;

    PlacementPacing() = default;
    PlacementPacing(Shared::PlacementNames placementName, const AdPacing& rules)
        : AdPacing(rules), PlacementName(placementName) {}

    template <class V>
    void Fields(V& v) {
        v("PlacementName", PlacementName);
        AdPacing::Fields(v);
    }
};

}  // namespace VantrelInteractive::Coinvale
