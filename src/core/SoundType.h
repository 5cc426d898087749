/*
 * An enum of nine sound cues and a compile-time table of their names.
 */
#pragma once

#include <array>
#include <cstdint>

#include "platform/object/EnumNames.h"

namespace VantrelInteractive::Tavrik {

/// Cues of the sound controller; 8 is unused.
enum class SoundType : std::int32_t {
    GameSplash = 0,
    MenusMusic = 1,
    GamePlayMusic = 2,
    LevelComplete = 3,
    LevelFailed = 4,
    ButtonPressed = 5,
    CountDown = 6,
    VirtualItemPurchased = 7,
    Shooting = 9,
};

// Because the numbering skips 8, position and value part at the end of this table: Shooting has
// value 9 but sits at index 8. Look entries up by their enumerator, not by using the value as an
// index; a value of 9 would run past the end.
constexpr auto EnumNames(SoundType) {
    using E = platform::EnumEntry<SoundType>;
    return std::array{E{SoundType::GameSplash, "GameSplash"},
                      E{SoundType::MenusMusic, "MenusMusic"},
                      E{SoundType::GamePlayMusic, "GamePlayMusic"},
                      E{SoundType::LevelComplete, "LevelComplete"},
                      E{SoundType::LevelFailed, "LevelFailed"},
                      E{SoundType::ButtonPressed, "ButtonPressed"},
                      E{SoundType::CountDown, "CountDown"},
                      E{SoundType::VirtualItemPurchased, "VirtualItemPurchased"},
                      E{SoundType::Shooting, "Shooting"}};
}

}  // namespace VantrelInteractive::Tavrik
