#pragma once

#include <glm/vec2.hpp>

#include "platform/input/TouchPhase.h"

namespace platform {

/// One finger on the screen as seen in the current frame. Positions are screen pixels with the origin
/// at the bottom-left and y up.
struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};  ///< movement since the previous frame
    TouchPhase phase = TouchPhase::Canceled;
    int tapCount = 0;  ///< 1 for a first tap, 2 for a double tap, and so on
    /// Taken by an on-screen control when it began (the UI claims what lands on it), so the world below
    /// must not act on it; kept for the touch's whole life.
    bool claimed = false;
};

}  // namespace platform
