#pragma once

#include <string>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/anim/AnimationEvent.h"

namespace platform {

/// A fixed-length animation: curves sampled every frame and events fired as time passes them.
struct AnimationClip {
    std::string name;
    float length = 1.0f;  ///< seconds
    bool loop = false;
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events;  ///< sorted by time once loaded

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("length", length);
        v("loop", loop);
        v("curves", curves);
        v("events", events);
    }
};

}  // namespace platform
