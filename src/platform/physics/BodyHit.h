#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "platform/physics/BodyId.h"

namespace platform {

/// What a PhysicsWorld ray met, by body; scene code gets a RaycastHit naming the collider instead.
struct BodyHit {
    glm::vec3 point{0.0f};
    /// Unit length, facing the ray's origin.
    glm::vec3 normal{0.0f};
    /// From the ray's origin to `point`, in world units.
    float distance = 0.0f;
    BodyId body;
    std::uint64_t ownerKey = 0;
};

}  // namespace platform
