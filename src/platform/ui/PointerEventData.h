#pragma once

#include <glm/vec2.hpp>

namespace platform {

/// One pointer (a finger or the mouse) as the widget that took its press sees it.
struct PointerEventData {
    int pointerId = 0;
    /// Screen pixels from the top left, y down, like the rects of the layout.
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    /// Whether the widget that took the press is still the one a touch here would reach.
    bool over = false;
};

}  // namespace platform
