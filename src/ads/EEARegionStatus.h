/*
 * Gives the outcomes of the region lookup fixed numbers and a table of their names; a new enum
 * value needs its own entry in that table.
 */
#pragma once

#include <array>
#include <cstdint>

#include "platform/object/EnumNames.h"

namespace VantrelInteractive::Coinvale {

/// Where the region endpoint placed the player.
enum class EEARegionStatus : std::int32_t {
    Unknown = 0,
    InEEA = 1,
    NotInEEA = 2,
};

constexpr auto EnumNames(EEARegionStatus) {
    using E = platform::EnumEntry<EEARegionStatus>;
    return std::array{E{EEARegionStatus::Unknown, "Unknown"}, E{EEARegionStatus::InEEA, "InEEA"},
                      E{EEARegionStatus::NotInEEA, "NotInEEA"}};
}

}  // namespace VantrelInteractive::Coinvale
