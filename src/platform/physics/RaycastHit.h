#pragma once

#include <glm/vec3.hpp>

#include "platform/object/Ref.h"
#include "platform/physics/Collider.h"

namespace platform {

class GameObject;
class Transform;

/// What a scene ray cast met. The collider reads as absent once it is destroyed, so a hit kept across
/// frames never dangles.
struct RaycastHit {
    glm::vec3 point{0.0f};
    /// Unit length, facing the ray's origin.
    glm::vec3 normal{0.0f};
    /// From the ray's origin to `point`, in world units.
    float distance = 0.0f;
    Ref<Collider> collider;

    GameObject* gameObject() const { return collider ? collider->gameObject() : nullptr; }
    Transform* transform() const { return collider ? &collider->transform() : nullptr; }
};

}  // namespace platform
