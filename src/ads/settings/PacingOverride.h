#pragma once

#include <cstdint>
#include <optional>

#include "ads/settings/AdPacing.h"

namespace VantrelInteractive::Coinvale {

/// What the publisher's server changes of a set of pacing rules: a key it leaves out keeps the settings'
/// value, so a publisher can tune one rule without restating the others.
struct PacingOverride {
    std::optional<float> MinimumInterval;
    std::optional<std::int32_t> SessionCap;
    std::optional<std::int32_t> HourlyCap;
    std::optional<float> FirstSessionGrace;

    void ApplyTo(AdPacing& rules) const {
        if (MinimumInterval) rules.MinimumInterval = *MinimumInterval;
        if (SessionCap) rules.SessionCap = *SessionCap;
        if (HourlyCap) rules.HourlyCap = *HourlyCap;
        if (FirstSessionGrace) rules.FirstSessionGrace = *FirstSessionGrace;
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
