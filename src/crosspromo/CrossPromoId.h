#pragma once

#include <cstdint>

namespace VantrelInteractive::Coinvale {

/// One project this game promotes, as the project list names it.
struct CrossPromoId {
    std::int32_t Project = 0;

    template <class V>
    void Fields(V& v) {
        v("Project", Project);
    }
};

}  // namespace VantrelInteractive::Coinvale
