#pragma once

#include <string>

#include "platform/object/CallArgument.h"

namespace platform {

/// At `time` seconds into its clip, calls `operation` on every component of the animator's object
/// whose registered type has it.
struct AnimationEvent {
    float time = 0.0f;
    std::string operation;
    /// Authored as "argument": a bool, number or text; read beside the descriptor.
    CallArgument argument;

    template <class V>
    void Fields(V& v) {
        v("time", time);
        v("operation", operation);
    }
};

}  // namespace platform
