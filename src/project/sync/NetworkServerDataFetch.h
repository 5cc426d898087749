#pragma once

#include <cstdint>
#include <string>

namespace VantrelInteractive::Tavrik {

/// One network of a placement sequence as the authors' server sends it; consecutive records with one
/// `NetworkListId` form one sequence. `SortIndex` is the server's own ordering and is not read.
struct NetworkServerDataFetch {
    std::string Placement;      ///< a `PlacementNames` member name
    std::string IterationType;  ///< an `IterationTypes` member name
    std::int32_t Adtype = 0;    ///< an `AdTypes` value: 2, 3, 5 or 6; others are skipped
    std::int32_t SortIndex = 0;
    std::string Network;  ///< a member name of the kind's advert type
    std::int32_t NetworkListId = 0;

    template <class V>
    void Fields(V& v) {
        v("Placement", Placement);
        v("IterationType", IterationType);
        v("Adtype", Adtype);
        v("SortIndex", SortIndex);
        v("Network", Network);
        v("NetworkListId", NetworkListId);
    }
};

}  // namespace VantrelInteractive::Tavrik
