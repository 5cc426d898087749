/*
 * Defines the game modes and a compile-time table of their names.
 */
#pragma once

#include <array>
#include <cstdint>

#include "platform/object/EnumNames.h"

namespace VantrelInteractive::Tavrik {

enum class GameMode : std::int32_t {
    LevelMode = 0,
    SurvivalMode = 1,
};

constexpr auto EnumNames(GameMode) {
    using E = platform::EnumEntry<GameMode>;
    // The list is kept by hand: a new mode needs its entry here.
    return std::array{E{GameMode::LevelMode, "LevelMode"}, E{GameMode::SurvivalMode, "SurvivalMode"}};
}

}  // namespace VantrelInteractive::Tavrik
