#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/anim/AnimatorCondition.h"

namespace platform {

/// A switch from one state (or from any other state) to another, taken at once when all its conditions
/// hold and, with an exit time, once the current state has played that fraction of its clip. An
/// any-state transition is never taken into the state the animator is already in.
struct AnimatorTransition {
    std::string from;
    bool anyState = false;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    /// Fraction of the clip played since the state was entered, every loop counted: 1.5 on a looping
    /// clip is halfway through its second pass. A state without a clip meets any exit time at once.
    std::optional<float> exitTime;
    std::size_t fromIndex =
        0;  ///< into the controller's states, resolved when it loads; unused with anyState
    std::size_t toIndex = 0;

    template <class V>
    void Fields(V& v) {
        v("from", from);
        v("anyState", anyState);
        v("to", to);
        v("conditions", conditions);
        v("exitTime", exitTime);
    }
};

}  // namespace platform
