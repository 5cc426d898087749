#pragma once

#include <array>

#include "platform/object/EnumNames.h"

namespace platform {

/// The local axis a capsule's length runs along.
enum class CapsuleDirection { XAxis, YAxis, ZAxis };

constexpr auto EnumNames(CapsuleDirection) {
    return std::array{EnumEntry{CapsuleDirection::XAxis, "X-Axis"},
                      EnumEntry{CapsuleDirection::YAxis, "Y-Axis"},
                      EnumEntry{CapsuleDirection::ZAxis, "Z-Axis"}};
}

}  // namespace platform
