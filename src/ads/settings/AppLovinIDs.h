#pragma once

#include <string>
#include <utility>

namespace VantrelInteractive::Coinvale {

/// AppLovin identifiers of one store platform.
struct AppLovinIDs {
    std::string SDKKey;

    AppLovinIDs() = default;
    explicit AppLovinIDs(std::string sDKKey) : SDKKey(std::move(sDKKey)) {}

    template <class V>
    void Fields(V& v) {
        v("SDKKey", SDKKey);
    }
};

}  // namespace VantrelInteractive::Coinvale
