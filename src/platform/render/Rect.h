#pragma once

#include <glm/vec2.hpp>

namespace platform {

/// A screen rectangle in pixels, origin at the top left, y growing downwards.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    bool operator==(const Rect&) const = default;
};

}  // namespace platform
