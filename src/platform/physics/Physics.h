#pragma once

#include <cstdint>
#include <limits>
#include <span>

#include <glm/vec3.hpp>

#include "platform/object/LayerMask.h"
#include "platform/physics/RaycastCommand.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

/// Scene queries on the current engine's physics world.
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    /// Casts against the colliders that are no triggers and whose object's layer is in `layerMask`; true
    /// and `hit` filled for the closest one. `direction` need not be unit length; a zero or non-finite ray
    /// is logged and misses. A ray starting inside a collider does not hit that collider.
    static bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                        std::uint32_t layerMask = LayerMask::kAll);
    /// Many rays at once, each as Raycast casts it: `hits[i]` for `rays[i]`, empty for a miss; how many
    /// hit. The engine's worker threads share them out while the world stands still, so a frame's many
    /// independent rays (sight lines, lasers) cost a fraction of casting them one by one.
    static int Raycast(std::span<const RaycastCommand> rays, std::span<RaycastHit> hits);
};

}  // namespace platform
