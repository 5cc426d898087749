#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

#include <glm/gtc/constants.hpp>

#include "platform/physics/PhysicsWorld.h"

namespace platform {
namespace {

/// A value outside the three axes (a number written into the scene) stands along y.
int AxisOf(CapsuleDirection direction) {
    const int axis = static_cast<int>(direction);
    return axis >= 0 && axis < 3 ? axis : 1;
}

}  // namespace

glm::vec3 CapsuleCollider::BodySize(glm::vec3 scale) const {
    const int axis = AxisOf(direction);
    const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    return {radius * across, height * scale[axis], radius * across};
}

BodyId CapsuleCollider::CreateBody(PhysicsWorld& world, const BodyDesc& desc, glm::vec3 size) const {
    return world.CreateCapsule(desc, size.x, size.y);
}

glm::quat CapsuleCollider::ShapeRotation() const {
    // The physics capsule stands along y.
    switch (AxisOf(direction)) {
        case 0:
            return glm::angleAxis(-glm::half_pi<float>(), glm::vec3(0.0f, 0.0f, 1.0f));
        case 2:
            return glm::angleAxis(glm::half_pi<float>(), glm::vec3(1.0f, 0.0f, 0.0f));
        default:
            return {1.0f, 0.0f, 0.0f, 0.0f};
    }
}

}  // namespace platform
