#pragma once

#include <utility>
#include <vector>

#include "ads/settings/IterationTypes.h"
#include "core/PlacementNames.h"

namespace VantrelInteractive::Coinvale {

/// One placement's sequence for one ad kind: the networks that may serve it, in the order they are
/// tried, and whether each request starts from the front or one further on than the last.
template <class Advert>
struct AdSequence {
    using AdvertType = Advert;

    IterationTypes IterationType = IterationTypes::Sequential;
    Shared::PlacementNames PlacementName = Shared::PlacementNames::MainMenu;
    std::vector<AdvertType> NetworkList;

    AdSequence() = default;
    AdSequence(IterationTypes iterationType, Shared::PlacementNames placementName)
        : IterationType(iterationType), PlacementName(placementName) {}
    AdSequence(IterationTypes iterationType, Shared::PlacementNames placementName,
               std::vector<AdvertType> networkList)
        : IterationType(iterationType), PlacementName(placementName), NetworkList(std::move(networkList)) {}

    template <class V>
    void Fields(V& v) {
        v("IterationType", IterationType);
        v("PlacementName", PlacementName);
        v("NetworkList", NetworkList);
    }
};

}  // namespace VantrelInteractive::Coinvale
