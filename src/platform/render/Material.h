#pragma once

#include <glm/vec4.hpp>

#include "platform/render/RenderHandle.h"

namespace platform {

/// How a mesh is shaded. A colour with alpha below 1 is drawn blended, after every opaque mesh.
struct Material {
    glm::vec4 colour{1.0f};
    TextureHandle texture{};
    /// Lambert under the renderer's directional light; false draws the flat colour.
    bool lit = true;
};

}  // namespace platform
