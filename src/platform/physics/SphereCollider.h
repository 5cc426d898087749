#pragma once

#include "platform/physics/Collider.h"

namespace platform {

/// A ball; the object's largest scale sets its world radius.
class SphereCollider final : public Collider {
public:
    float radius = 0.5f;

    template <class V>
    void Fields(V& v) {
        ColliderFields(v);
        v("radius", radius);
    }

protected:
    const char* TypeName() const override { return "SphereCollider"; }
    glm::vec3 BodySize(glm::vec3 scale) const override;
    BodyId CreateBody(PhysicsWorld& world, const BodyDesc& desc, glm::vec3 size) const override;
};

}  // namespace platform
