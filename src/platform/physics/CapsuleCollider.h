#pragma once

#include "platform/physics/CapsuleDirection.h"
#include "platform/physics/Collider.h"

namespace platform {

/// A capsule: a cylinder with half-ball ends, the shape of a standing character.
class CapsuleCollider final : public Collider {
public:
    float radius = 0.5f;
    /// Tip to tip; below twice the radius the capsule is a ball.
    float height = 2.0f;
    CapsuleDirection direction = CapsuleDirection::YAxis;

    template <class V>
    void Fields(V& v) {
        ColliderFields(v);
        v("radius", radius);
        v("height", height);
        v("direction", direction);
    }

protected:
    const char* TypeName() const override { return "CapsuleCollider"; }
    /// (radius, height, radius): the length scales with its axis, the radius with the larger other one.
    glm::vec3 BodySize(glm::vec3 scale) const override;
    BodyId CreateBody(PhysicsWorld& world, const BodyDesc& desc, glm::vec3 size) const override;
    glm::quat ShapeRotation() const override;
};

}  // namespace platform
