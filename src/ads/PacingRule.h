/*
 * Gives each reason for holding back a full-screen ad a fixed number and a text name.
 */
#pragma once

#include <array>
#include <cstdint>

#include "platform/object/EnumNames.h"

namespace VantrelInteractive::Coinvale {

/// The pacing rule that holds a full-screen ad back, or none.
enum class PacingRule : std::int32_t {
    None = 0,
    FirstSessionGrace = 1,
    SessionCap = 2,
    HourlyCap = 3,
    MinimumInterval = 4,
};

// The list is kept by hand beside the enum: a rule added above needs its own entry here too.
constexpr auto EnumNames(PacingRule) {
    using E = platform::EnumEntry<PacingRule>;
    return std::array{E{PacingRule::None, "None"}, E{PacingRule::FirstSessionGrace, "FirstSessionGrace"},
                      E{PacingRule::SessionCap, "SessionCap"}, E{PacingRule::HourlyCap, "HourlyCap"},
                      E{PacingRule::MinimumInterval, "MinimumInterval"}};
}

}  // namespace VantrelInteractive::Coinvale
