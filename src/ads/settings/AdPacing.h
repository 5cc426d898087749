#pragma once

#include <cstdint>
#include <string>

namespace VantrelInteractive::Coinvale {

/// Limits on full-screen ads, for all of them together or for one placement's. Times are real seconds,
/// never game time, which a pause slows down. A zero leaves its rule out.
struct AdPacing {
    /// From the start of one full-screen ad to the start of the next.
    float MinimumInterval = 0.0f;
    /// Most ads in one run of the game.
    std::int32_t SessionCap = 0;
    /// Most ads in any 60 minutes, counted across runs.
    std::int32_t HourlyCap = 0;
    /// The start of a player's first run (since the game was installed) that shows none.
    float FirstSessionGrace = 0.0f;

    AdPacing() = default;
    AdPacing(float minimumInterval, std::int32_t sessionCap, std::int32_t hourlyCap, float firstSessionGrace)
        : MinimumInterval(minimumInterval),
          SessionCap(sessionCap),
          HourlyCap(hourlyCap),
          FirstSessionGrace(firstSessionGrace) {}

    /// The first field whose value no rule can mean (below zero), or empty.
    std::string Problem() const {
        if (!(MinimumInterval >= 0.0f)) return "MinimumInterval";
        if (SessionCap < 0) return "SessionCap";
        if (HourlyCap < 0) return "HourlyCap";
        if (!(FirstSessionGrace >= 0.0f)) return "FirstSessionGrace";
        return {};
    }

    template <class V>
    void Fields(V& v) {
        v("MinimumInterval", MinimumInterval);
        v("SessionCap", SessionCap);
        v("HourlyCap", HourlyCap);
        v("FirstSessionGrace", FirstSessionGrace);
    }
};

}  // namespace VantrelInteractive::Coinvale
