#pragma once

#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/RenderHandle.h"

namespace platform {

/// A textured quad in the world, drawn blended after the meshes and never hidden by the surface it lies on.
struct Sprite {
    glm::vec3 centre{0.0f};
    /// World units, width along the quad's right, height along its up.
    glm::vec2 size{1.0f};
    /// The quad's normal; none turns it towards the camera. {0, 1, 0} lays it flat on the ground with its
    /// top towards +z, the world's forward.
    std::optional<glm::vec3> facing{};
    /// Radians, counter-clockwise about the normal as seen from the side it faces.
    float rotation = 0.0f;
    glm::vec4 colour{1.0f};
    TextureHandle texture{};
};

}  // namespace platform
