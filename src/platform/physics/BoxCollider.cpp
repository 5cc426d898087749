/*
 * Gives the collider its box dimensions, as half extents made from the local size and a scale, for
 * both the physics body and the world triangles.
 */
#include "platform/physics/BoxCollider.h"

#include <glm/common.hpp>

#include "platform/object/Transform.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/TriangleMesh.h"

namespace platform {

glm::vec3 BoxCollider::WorldHalfExtents() const {
    // A mirrored object has negative scale, but half extents must be positive.
    return BodySize(glm::abs(transform().lossyScale()));
}

bool BoxCollider::AppendWorldTriangles(std::vector<glm::vec3>& vertices,
                                       std::vector<std::uint32_t>& indices) const {
    TriangleMesh::Box(WorldHalfExtents()).AppendUpward(WorldPose(), glm::vec3(1.0f), vertices, indices);
    return true;
}

glm::vec3 BoxCollider::BodySize(glm::vec3 scale) const {
    // An edge of 2 at scale 3 gives 3.
    return 0.5f * size * scale;
}

BodyId BoxCollider::CreateBody(PhysicsWorld& world, const BodyDesc& desc, glm::vec3 halfExtents) const {
    return world.CreateBox(desc, halfExtents);
}

}  // namespace platform
