#pragma once

#include <glm/vec3.hpp>

#include "platform/object/Component.h"

namespace platform {

class Collider;

/// Makes the colliders of its object move: kinematic ones follow the transform (animation, code) and push
/// what they meet; a simulated one falls and collides, and moves the object. Switching `isKinematic` at run
/// time takes effect at the next physics step, with the body at rest, as a rag doll needs.
class Rigidbody final : public Component {
public:
    bool isKinematic = false;
    /// Only a simulated body feels gravity.
    bool useGravity = true;
    /// Kilograms, read when a collider's body is made; one that is not positive is replaced by 1.
    float mass = 1.0f;

    template <class V>
    void Fields(V& v) {
        v("isKinematic", isKinematic);
        v("useGravity", useGravity);
        v("mass", mass);
    }

    void Awake() override;

    /// What a body is made with: `mass`, or 1 kg while that is not a positive number.
    float BodyMass() const;

    /// The first enabled collider of the object: while simulated, its body moves the object, and the
    /// object's other colliders follow it as kinematic bodies.
    Collider* DrivingCollider() const;

    /// Adds to the body's velocity at the next physics step, whatever its mass: a kick. It counts from the
    /// switch to physics when that happens at the same step; a body still kinematic then ignores it.
    void AddVelocity(glm::vec3 change) { pendingVelocity_ += change; }

private:
    friend class Collider;

    glm::vec3 pendingVelocity_{0.0f};
};

}  // namespace platform
