#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/physics/Collider.h"

namespace platform {

/// A static triangle mesh for level geometry: one of the primitive meshes ("Box", "Plane"), scaled by its
/// object. It is neither a trigger nor moved by a Rigidbody; asking for either is logged once.
class MeshCollider final : public Collider {
public:
    /// Read when the body is made, that is on enabling and when the object's scale changes.
    std::string mesh = "Box";

    template <class V>
    void Fields(V& v) {
        ColliderFields(v);
        v("mesh", mesh);
    }

    /// The faces that look up.
    bool AppendWorldTriangles(std::vector<glm::vec3>& vertices,
                              std::vector<std::uint32_t>& indices) const override;

protected:
    const char* TypeName() const override { return "MeshCollider"; }
    /// The object's scale: the vertices are scaled by it.
    glm::vec3 BodySize(glm::vec3 scale) const override { return scale; }
    BodyId CreateBody(PhysicsWorld& world, const BodyDesc& desc, glm::vec3 size) const override;
    bool StaticOnly() const override { return true; }
};

}  // namespace platform
