#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace platform {

/// A static obstacle standing on the walkable ground: agents walk around it, never over it (unless it is
/// no higher than a step).
struct NavMeshBox {
    glm::vec3 center{0.0f};
    glm::vec3 halfExtents{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace platform
