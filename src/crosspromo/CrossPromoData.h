#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace VantrelInteractive::Coinvale {

/// A promoted project and every statement received for it, in reply order.
struct CrossPromoData {
    std::int32_t Project = 0;
    std::vector<std::string> PromoMessage;

    CrossPromoData() = default;
    explicit CrossPromoData(std::int32_t project) : Project(project) {}
};

}  // namespace VantrelInteractive::Coinvale
