#pragma once

#include <array>

#include "platform/object/EnumNames.h"

namespace platform {

/// What an animator parameter holds. A trigger is a bool that the transition it fires resets.
enum class AnimatorParameterKind { Bool, Float, Int, Trigger };

constexpr auto EnumNames(AnimatorParameterKind) {
    return std::array{
        EnumEntry{AnimatorParameterKind::Bool, "Bool"}, EnumEntry{AnimatorParameterKind::Float, "Float"},
        EnumEntry{AnimatorParameterKind::Int, "Int"}, EnumEntry{AnimatorParameterKind::Trigger, "Trigger"}};
}

}  // namespace platform
