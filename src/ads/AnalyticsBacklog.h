#pragma once

#include <cstddef>
#include <functional>

namespace VantrelInteractive::Coinvale {

class Coinvale;

/// The milestones reported through the ads facade before analytics has started: kept and sent in the
/// order they came once the mediation starts, so a slow start-up loses no scene visit or level end.
/// Only the last `kLimit` are kept; older ones are dropped, with one warning. Main thread only.
class AnalyticsBacklog {
public:
    static constexpr std::size_t kLimit = 100;

    /// Sends one event to the started mediation.
    using Event = std::function<void(Coinvale&)>;

    static void Keep(Event event);
};

}  // namespace VantrelInteractive::Coinvale
