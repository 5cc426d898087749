#pragma once

#include <string>

#include "platform/anim/AnimatorParameterKind.h"
#include "platform/anim/AnimatorValue.h"

namespace platform {

/// A named input of a state machine that code sets and transition conditions read.
struct AnimatorParameter {
    std::string name;
    AnimatorParameterKind kind = AnimatorParameterKind::Bool;
    /// Authored as "default": true / 1.5 / 3, whichever fits the kind; read beside the descriptor.
    AnimatorValue defaultValue = false;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("type", kind);
    }
};

/// False or 0, as the kind holds it: the default of a parameter authored without one.
inline AnimatorValue ZeroValueOf(AnimatorParameterKind kind) {
    if (kind == AnimatorParameterKind::Int) return std::int32_t{0};
    if (kind == AnimatorParameterKind::Float) return 0.0f;
    return false;
}

}  // namespace platform
