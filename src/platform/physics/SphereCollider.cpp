/*
 * Turns a radius and the object's scale into a sphere body, passing the world radius in every
 * component of the size.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>

#include "platform/physics/PhysicsWorld.h"

namespace platform {

glm::vec3 SphereCollider::BodySize(glm::vec3 scale) const {
    return glm::vec3(radius * std::max({scale.x, scale.y, scale.z}));
}

BodyId SphereCollider::CreateBody(PhysicsWorld& world, const BodyDesc& desc, glm::vec3 size) const {
    return world.CreateSphere(desc, size.x);
}

}  // namespace platform
