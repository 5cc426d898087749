/*
 * Builds a static body from a named primitive mesh and offers its upward faces as world triangles.
 * Both paths look the mesh up by name and apply the object's scale themselves.
 */
#include "platform/physics/MeshCollider.h"

#include <optional>

#include <glm/common.hpp>

#include "platform/log/Log.h"
#include "platform/object/Transform.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/TriangleMesh.h"

namespace platform {

bool MeshCollider::AppendWorldTriangles(std::vector<glm::vec3>& vertices,
                                        std::vector<std::uint32_t>& indices) const {
    const std::optional<TriangleMesh> shape = TriangleMesh::Primitive(mesh);
    if (!shape) return false;
    shape->AppendUpward(WorldPose(), glm::abs(transform().lossyScale()), vertices, indices);
    return true;
}

BodyId MeshCollider::CreateBody(PhysicsWorld& world, const BodyDesc& desc, glm::vec3 scale) const {
    std::optional<TriangleMesh> shape = TriangleMesh::Primitive(mesh);
    if (!shape) {
        Log::Error(Describe() + ": no mesh named '" + mesh +
                   "' (the meshes are \"Box\" and \"Plane\"), so it stays out of physics");
        // The unset id leaves the collider without a body, and since Rebuild has already recorded
        // the size, the lookup is not repeated every step.
        return {};
    }
    // A body's pose carries no scale, so it is baked into this local mesh's vertices.
    for (glm::vec3& vertex : shape->vertices) vertex *= scale;
    return world.CreateMesh(desc, shape->vertices, shape->indices);
}

}  // namespace platform
