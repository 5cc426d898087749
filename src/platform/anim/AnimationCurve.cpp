/*
 * Evaluates a curve by binary search and linear interpolation.
 */
#include "platform/anim/AnimationCurve.h"

#include <algorithm>

namespace platform {

float AnimationCurve::Evaluate(float time) const {
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const glm::vec2& key) { return t < key.x; });
    if (after == keys.begin()) return keys.front().y;
    if (after == keys.end()) return keys.back().y;
    const glm::vec2& before = *(after - 1);
    // Here before.x <= time < after.x, so the span is positive even with duplicate key times. Keys
    // (1, 10) and (3, 20) give 15 at time 2.
    const float span = after->x - before.x;
    return before.y + (after->y - before.y) * (time - before.x) / span;
}

}  // namespace platform
