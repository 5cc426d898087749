/*
 * Forwards both kinds of ray query to the PhysicsSystem service of whichever engine is current at
 * the moment of the call; nothing is cached here between calls.
 */
#include "platform/physics/Physics.h"

#include "platform/object/Engine.h"
#include "platform/physics/PhysicsSystem.h"

namespace platform {

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance,
                      std::uint32_t layerMask) {
    return Engine::Current().Service<PhysicsSystem>().Raycast(origin, direction, hit, maxDistance, layerMask);
}

int Physics::Raycast(std::span<const RaycastCommand> rays, std::span<RaycastHit> hits) {
    return Engine::Current().Service<PhysicsSystem>().Raycast(rays, hits);
}

}  // namespace platform
