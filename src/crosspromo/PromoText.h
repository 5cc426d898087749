#pragma once

#include <cstdint>
#include <string>

namespace VantrelInteractive::Coinvale {

/// One promotional statement about a promoted project.
struct PromoText {
    std::int32_t Project = 0;
    std::string PromoMessage;

    template <class V>
    void Fields(V& v) {
        v("Project", Project);
        v("PromoMessage", PromoMessage);
    }
};

}  // namespace VantrelInteractive::Coinvale
