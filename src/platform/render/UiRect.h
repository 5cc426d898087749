#pragma once

#include <glm/vec4.hpp>

#include "platform/render/Rect.h"
#include "platform/render/RenderHandle.h"

namespace platform {

/// A screen-space quad, drawn over the world in submission order.
struct UiRect {
    Rect rect{};
    glm::vec4 colour{1.0f};
    TextureHandle texture{};
    /// Part of the texture shown; (0, 0) is the image's top left, (1, 1) its bottom right.
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace platform
