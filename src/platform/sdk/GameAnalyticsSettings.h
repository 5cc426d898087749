#pragma once

#include <string>

namespace platform::sdk {

/// The analytics kit's own settings resource: the game's keys and the build it reports.
struct GameAnalyticsSettings {
    std::string gameKey;
    std::string secretKey;
    std::string build;

    template <class V>
    void Fields(V& v) {
        v("gameKey", gameKey);
        v("secretKey", secretKey);
        v("build", build);
    }
};

}  // namespace platform::sdk
