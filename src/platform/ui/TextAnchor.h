/*
 * Lists the nine places a text can take in its rect, three rows by three columns, and pairs each
 * with its text form.
 */
#pragma once

#include <array>

#include "platform/object/EnumNames.h"

namespace platform {

/// Where a text sits inside its rect.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Only the argument's type matters, as it selects the overload. A new anchor needs an entry here
// and a case in the alignment switches of Text.cpp.
constexpr auto EnumNames(TextAnchor) {
    return std::array{EnumEntry{TextAnchor::UpperLeft, "UpperLeft"},
                      EnumEntry{TextAnchor::UpperCenter, "UpperCenter"},
                      EnumEntry{TextAnchor::UpperRight, "UpperRight"},
                      EnumEntry{TextAnchor::MiddleLeft, "MiddleLeft"},
                      EnumEntry{TextAnchor::MiddleCenter, "MiddleCenter"},
                      EnumEntry{TextAnchor::MiddleRight, "MiddleRight"},
                      EnumEntry{TextAnchor::LowerLeft, "LowerLeft"},
                      EnumEntry{TextAnchor::LowerCenter, "LowerCenter"},
                      EnumEntry{TextAnchor::LowerRight, "LowerRight"}};
}

}  // namespace platform
