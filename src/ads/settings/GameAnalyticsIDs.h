/*
 * Pairs the two GameAnalytics keys of one platform and lists them by name for a visitor.
 */
#pragma once

#include <string>
#include <utility>

namespace VantrelInteractive::Coinvale {

/// GameAnalytics keys of one store platform.
struct GameAnalyticsIDs {
    std::string GameKey;
    std::string SecretKey;

    GameAnalyticsIDs() = default;
    // Both parameters are strings, so swapping them compiles; the game key comes first.
    GameAnalyticsIDs(std::string gameKey, std::string secretKey)
        : GameKey(std::move(gameKey)), SecretKey(std::move(secretKey)) {}

    template <class V>
    void Fields(V& v) {
        v("GameKey", GameKey);
        v("SecretKey", SecretKey);
    }
};

}  // namespace VantrelInteractive::Coinvale
