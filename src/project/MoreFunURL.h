#pragma once

#include <string>

namespace VantrelInteractive::Tavrik {

/// A more-games link record of the kit; declared for the authoring tools, unused while the game runs.
struct MoreFunURL {
    std::string Platform;
    std::string Link;

    template <class V>
    void Fields(V& v) {
        v("Platform", Platform);
        v("Link", Link);
    }
};

}  // namespace VantrelInteractive::Tavrik
