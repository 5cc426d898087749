#pragma once

#include <array>

#include <glm/vec3.hpp>

#include "platform/render/Sprite.h"

namespace platform {

class SpriteQuad {
public:
    struct Axes {
        glm::vec3 right;
        glm::vec3 up;
    };

    /// The sprite's corners in the world: top left, top right, bottom right, bottom left. The camera's
    /// right and up (unit, world space) orient a sprite without a facing.
    static std::array<glm::vec3, 4> Corners(const Sprite& sprite, glm::vec3 cameraRight, glm::vec3 cameraUp);
    /// Unit right and up of an unturned quad with this normal, as seen from the side it faces in the
    /// left-handed world: up follows world +y, or +z for a quad lying face up (-z face down).
    static Axes FixedAxes(glm::vec3 normal);
};

}  // namespace platform
