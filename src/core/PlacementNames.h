/*
 * An enum of ad placements and a compile-time table pairing each value with its text.
 */
#pragma once

#include <array>
#include <cstdint>

#include "platform/object/EnumNames.h"

namespace VantrelInteractive::Shared {

/// The named ad placements, one per screen or moment.
enum class PlacementNames : std::int32_t {
    MainMenu = 0,
    LevelSelection = 1,
    PlayerSelection = 2,
    LoadingScreen = 3,
    PauseScreen = 4,
    LevelComplete = 5,
    LevelFailed = 6,
};

// The array's length is deduced from the entries, so a new enumerator without an entry still
// compiles and is simply absent from the table; add both together.
constexpr auto EnumNames(PlacementNames) {
    using E = platform::EnumEntry<PlacementNames>;
    return std::array{E{PlacementNames::MainMenu, "MainMenu"},
                      E{PlacementNames::LevelSelection, "LevelSelection"},
                      E{PlacementNames::PlayerSelection, "PlayerSelection"},
                      E{PlacementNames::LoadingScreen, "LoadingScreen"},
                      E{PlacementNames::PauseScreen, "PauseScreen"},
                      E{PlacementNames::LevelComplete, "LevelComplete"},
                      E{PlacementNames::LevelFailed, "LevelFailed"}};
}

}  // namespace VantrelInteractive::Shared
