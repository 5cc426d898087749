#pragma once

#include <array>

#include "platform/object/EnumNames.h"

namespace platform {

/// How a condition tests its parameter: True/False for bools, Greater/Less/Equals against a threshold
/// for floats and ints, Set for triggers.
enum class AnimatorConditionMode { True, False, Greater, Less, Equals, Set };

constexpr auto EnumNames(AnimatorConditionMode) {
    return std::array{EnumEntry{AnimatorConditionMode::True, "True"},
                      EnumEntry{AnimatorConditionMode::False, "False"},
                      EnumEntry{AnimatorConditionMode::Greater, "Greater"},
                      EnumEntry{AnimatorConditionMode::Less, "Less"},
                      EnumEntry{AnimatorConditionMode::Equals, "Equals"},
                      EnumEntry{AnimatorConditionMode::Set, "Set"}};
}

}  // namespace platform
