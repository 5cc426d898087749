/*
 * Names the four directions a slider can grow in and pairs each with its text form.
 */
#pragma once

#include <array>

#include "platform/object/EnumNames.h"

namespace platform {

/// Which way a slider's value grows on screen.
enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// The argument only selects the overload by type; a new direction needs an entry here.
constexpr auto EnumNames(SliderDirection) {
    return std::array{EnumEntry{SliderDirection::LeftToRight, "LeftToRight"},
                      EnumEntry{SliderDirection::RightToLeft, "RightToLeft"},
                      EnumEntry{SliderDirection::BottomToTop, "BottomToTop"},
                      EnumEntry{SliderDirection::TopToBottom, "TopToBottom"}};
}

}  // namespace platform
