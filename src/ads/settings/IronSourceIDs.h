#pragma once

#include <string>
#include <utility>

namespace VantrelInteractive::Coinvale {

/// IronSource identifiers of one store platform.
struct IronSourceIDs {
    std::string AppKey;

    IronSourceIDs() = default;
    explicit IronSourceIDs(std::string appKey) : AppKey(std::move(appKey)) {}

    template <class V>
    void Fields(V& v) {
        v("AppKey", AppKey);
    }
};

}  // namespace VantrelInteractive::Coinvale
