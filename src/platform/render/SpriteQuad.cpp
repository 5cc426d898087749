/*
 * Turns a sprite into four world-space corners: it takes the camera's axes or derives a pair from
 * the facing, turns them within the quad's plane and steps half the size out from the centre.
 */
#include "platform/render/SpriteQuad.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace platform {

SpriteQuad::Axes SpriteQuad::FixedAxes(glm::vec3 normal) {
    const glm::vec3 n = glm::normalize(normal);
    // A nearly vertical normal is almost parallel to +y and would make the cross product vanish,
    // so z stands in.
    const glm::vec3 reference =
        std::abs(n.y) > 0.99f ? glm::vec3(0, 0, n.y > 0 ? 1 : -1) : glm::vec3(0, 1, 0);
    // Left-handed: seen from the front, right × up points away from the viewer, along -n.
    const glm::vec3 right = glm::normalize(glm::cross(n, reference));
    // For normal (0, 1, 0) the reference is +z, giving right (1, 0, 0) and up (0, 0, 1).
    return {right, glm::cross(right, n)};
}

std::array<glm::vec3, 4> SpriteQuad::Corners(const Sprite& sprite, glm::vec3 cameraRight,
                                             glm::vec3 cameraUp) {
    Axes axes{cameraRight, cameraUp};
    // A zero facing cannot be normalized, so it counts as none.
    if (sprite.facing && glm::length(*sprite.facing) > 1e-6f) axes = FixedAxes(*sprite.facing);
    const glm::vec3 right = axes.right, up = axes.up;
    const float c = std::cos(sprite.rotation), s = std::sin(sprite.rotation);
    const glm::vec3 r = (c * right + s * up) * (sprite.size.x * 0.5f);
    const glm::vec3 u = (c * up - s * right) * (sprite.size.y * 0.5f);
    const glm::vec3 o = sprite.centre;
    return {o - r + u, o + r + u, o + r - u, o - r - u};
}

}  // namespace platform
