#pragma once

#include <array>

#include "platform/object/EnumNames.h"

namespace platform {

/// What a scroll view does at the ends of its content: nothing, stretch past them and spring back, or stop.
enum class ScrollMovement { Unrestricted, Elastic, Clamped };

constexpr auto EnumNames(ScrollMovement) {
    return std::array{EnumEntry{ScrollMovement::Unrestricted, "Unrestricted"},
                      EnumEntry{ScrollMovement::Elastic, "Elastic"},
                      EnumEntry{ScrollMovement::Clamped, "Clamped"}};
}

}  // namespace platform
