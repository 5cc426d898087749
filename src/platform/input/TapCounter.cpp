/*
 * Remembers the last valid tap, so that Begin can continue its count and End can replace or forget
 * it.
 */
#include "platform/input/TapCounter.h"

#include <glm/geometric.hpp>

#include "platform/time/Clock.h"

namespace platform {

int TapCounter::Begin(glm::vec2 position, double now) const {
    if (!last_) return 1;
    const bool soon = now - last_->time <= kMaxGapSeconds + kTimeEpsilon;
    const bool near = glm::distance(position, last_->position) <= kMaxDistancePixels;
    // Both limits must hold: 0.2 seconds and 30 pixels after a first tap gives 2, 60 pixels gives
    // 1.
    return soon && near ? last_->count + 1 : 1;
}

void TapCounter::End(glm::vec2 end, float farthest, double began, int tapCount, double now) {
    if (farthest > kMaxDistancePixels || now - began > kMaxPressSeconds + kTimeEpsilon) {
        last_.reset();
        return;
    }
    last_ = Tap{end, now, tapCount};
}

}  // namespace platform
