#pragma once

#include <cstddef>
#include <string>

#include "platform/anim/AnimatorConditionMode.h"
#include "platform/anim/AnimatorParameterKind.h"
#include "platform/anim/AnimatorValue.h"

namespace platform {

/// One test of a transition over one parameter.
struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::True;
    float threshold = 0.0f;
    std::size_t parameterIndex = 0;  ///< into the controller's parameters, resolved when it loads

    template <class V>
    void Fields(V& v) {
        v("parameter", parameter);
        v("mode", mode);
        v("threshold", threshold);
    }

    /// Whether `mode` can test a parameter of this kind.
    bool Fits(AnimatorParameterKind kind) const;
    /// `value` is the parameter's current value, of a kind this condition fits.
    bool IsMetBy(const AnimatorValue& value) const;
};

}  // namespace platform
