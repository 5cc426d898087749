#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace VantrelInteractive::Tavrik {

/// A placement row as the authors' server sends it: member names as text, `Use` as a number
/// (0 is false, anything else true).
struct AdPlacementsServer {
    std::string Placement;      ///< a `PlacementNames` member name
    std::string PlacementType;  ///< a `PlacementTypes` member name
    std::int32_t Use = 0;

    AdPlacementsServer() = default;
    AdPlacementsServer(std::string placment, std::string placementType, std::int32_t use)
        : Placement(std::move(placment)), PlacementType(std::move(placementType)), Use(use) {}

    template <class V>
    void Fields(V& v) {
        v("Placement", Placement);
        v("PlacementType", PlacementType);
        v("Use", Use);
    }
};

}  // namespace VantrelInteractive::Tavrik
