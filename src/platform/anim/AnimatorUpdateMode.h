#pragma once

#include <array>

#include "platform/object/EnumNames.h"

namespace platform {

/// Which clock an animator follows: game time (the time scale applies) or real time, for animations that
/// must keep their pace while the game is slowed or paused.
enum class AnimatorUpdateMode { Normal, UnscaledTime };

constexpr auto EnumNames(AnimatorUpdateMode) {
    return std::array{EnumEntry{AnimatorUpdateMode::Normal, "Normal"},
                      EnumEntry{AnimatorUpdateMode::UnscaledTime, "UnscaledTime"}};
}

}  // namespace platform
