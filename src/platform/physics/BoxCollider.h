#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/physics/Collider.h"

namespace platform {

/// A box along its object's axes.
class BoxCollider final : public Collider {
public:
    /// Full edge lengths in the object's local space.
    glm::vec3 size{1.0f};

    template <class V>
    void Fields(V& v) {
        ColliderFields(v);
        v("size", size);
    }

    /// Half the size, at the object's world scale.
    glm::vec3 WorldHalfExtents() const;
    /// The faces that look up.
    bool AppendWorldTriangles(std::vector<glm::vec3>& vertices,
                              std::vector<std::uint32_t>& indices) const override;

protected:
    const char* TypeName() const override { return "BoxCollider"; }
    glm::vec3 BodySize(glm::vec3 scale) const override;
    BodyId CreateBody(PhysicsWorld& world, const BodyDesc& desc, glm::vec3 size) const override;
};

}  // namespace platform
