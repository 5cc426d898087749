#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "ads/PacingVerdict.h"
#include "ads/settings/AdPacing.h"
#include "core/PlacementNames.h"

namespace VantrelInteractive::Coinvale {

/// Decides whether a placement may show a full-screen ad now, by the pacing rules of the settings (read
/// at each question, so the server's changes apply at once), and remembers the ads shown. What must
/// outlive the run, the ads of the last hour and whether the first run has happened, goes to the
/// preferences as each ad starts. Real time only: within a run the engine's real clock, which never runs
/// back; across runs the device's clock, never taken as earlier than the last ad remembered, so a clock
/// set back frees no capped placement. Main thread only.
class AdPacer {
public:
    /// Seconds since 1970-01-01 UTC.
    using WallClock = std::function<std::int64_t()>;
    /// The device's clock unless a test set another; an empty one puts the device's back.
    static void SetWallClock(WallClock clock);

    /// Reads what earlier runs left and counts this run; the first run is written down at once.
    void Start();
    /// The rules of all full-screen ads, then the placement's own.
    PacingVerdict Check(Shared::PlacementNames placement) const;
    /// The rules of all full-screen ads alone.
    PacingVerdict CheckAllAds() const;
    /// A full-screen ad has started at the placement. A counted one goes to the caps; every one, a rewarded
    /// video too, starts the intervals again.
    void Shown(Shared::PlacementNames placement, bool counted);

private:
    struct ShownAd {
        Shared::PlacementNames placement;
        double at;  ///< pacing seconds
        bool counted;
    };

    /// Pacing seconds: the device's time at the start of the run, carried on by the engine's real clock.
    double Now() const;
    /// Every ad when `only` is none, else the placement's.
    std::optional<PacingVerdict> Judge(const AdPacing& rules, std::optional<Shared::PlacementNames> only,
                                       double now) const;
    void Forget(double now);
    void Load();
    void Save() const;

    std::vector<ShownAd> recent_;  ///< oldest first
    std::vector<Shared::PlacementNames> session_;
    bool firstSession_ = false;
    double base_ = 0.0;
    double startedAt_ = 0.0;
};

}  // namespace VantrelInteractive::Coinvale
