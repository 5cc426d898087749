#pragma once

#include <string>
#include <utility>

namespace VantrelInteractive::Coinvale {

/// Leadbolt identifiers of one store platform.
struct LeadboltIDs {
    std::string APIKey;

    LeadboltIDs() = default;
    explicit LeadboltIDs(std::string aPIKey) : APIKey(std::move(aPIKey)) {}

    template <class V>
    void Fields(V& v) {
        v("APIKey", APIKey);
    }
};

}  // namespace VantrelInteractive::Coinvale
