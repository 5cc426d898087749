#pragma once

#include <glm/vec4.hpp>

#include "platform/object/Color.h"
#include "platform/render/Rect.h"

namespace platform {

class Renderer;
class RenderSystem;

/// What a graphic needs to draw itself during one `UiSystem::Draw`.
struct UiDrawContext {
    Renderer& renderer;
    /// Where sprites come from: textures shared by resource path.
    RenderSystem& render;
    /// The graphic's rect in screen pixels, origin top left.
    Rect rect;
    /// The widget tint times the opacity of the groups above, applied to every colour drawn.
    glm::vec4 multiply{1.0f};
    /// Screen pixels per canvas unit.
    float scale = 1.0f;

    static glm::vec4 Vec4(const Color& colour) { return {colour.r, colour.g, colour.b, colour.a}; }
    glm::vec4 Apply(glm::vec4 colour) const { return colour * multiply; }
    glm::vec4 Apply(const Color& colour) const { return Apply(Vec4(colour)); }
};

}  // namespace platform
