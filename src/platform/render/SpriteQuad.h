#pragma once

#include <array>

#include <glm/vec3.hpp>

#include "platform/render/Sprite.h"

namespace platform {

class SpriteQuad {
public:
    /// The sprite's corners in the world: top left, top right, bottom right, bottom left. The camera's
    /// right and up (unit, world space) orient a sprite without a facing.
    static std::array<glm::vec3, 4> Corners(const Sprite& sprite, glm::vec3 cameraRight, glm::vec3 cameraUp);
};

}  // namespace platform
