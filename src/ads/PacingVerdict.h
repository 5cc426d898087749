#pragma once

#include "ads/PacingRule.h"

namespace VantrelInteractive::Coinvale {

/// What the pacing rules allow a placement now: a full-screen ad, or which rule holds it back and for how
/// long.
struct PacingVerdict {
    PacingRule Rule = PacingRule::None;
    /// The rule is one of all full-screen ads together, not the placement's own.
    bool WholeGame = false;
    /// Real seconds until the rule lets an ad through; 0 for a session cap, which holds to the end of the
    /// run.
    double SecondsLeft = 0.0;

    bool Allowed() const { return Rule == PacingRule::None; }
};

}  // namespace VantrelInteractive::Coinvale
