#pragma once

#include <array>

#include "platform/object/EnumNames.h"

namespace platform {

/// Where a touch is in its life during the current frame. Ended and Canceled last one frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

constexpr auto EnumNames(TouchPhase) {
    return std::array{EnumEntry{TouchPhase::Began, "Began"}, EnumEntry{TouchPhase::Moved, "Moved"},
                      EnumEntry{TouchPhase::Stationary, "Stationary"}, EnumEntry{TouchPhase::Ended, "Ended"},
                      EnumEntry{TouchPhase::Canceled, "Canceled"}};
}

}  // namespace platform
