#pragma once

#include <array>
#include <cstdint>

#include "platform/object/EnumNames.h"

namespace VantrelInteractive::Tavrik {

/// `GameWin` is never set: a won level keeps its previous state.
enum class GameState : std::int32_t {
    None = 0,
    GamePaused = 1,
    GameResumed = 2,
    GameWin = 3,
    GameLoose = 4,
};

constexpr auto EnumNames(GameState) {
    using E = platform::EnumEntry<GameState>;
    return std::array{E{GameState::None, "None"}, E{GameState::GamePaused, "GamePaused"},
                      E{GameState::GameResumed, "GameResumed"}, E{GameState::GameWin, "GameWin"},
                      E{GameState::GameLoose, "GameLoose"}};
}

}  // namespace VantrelInteractive::Tavrik
