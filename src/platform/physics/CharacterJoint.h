#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/physics/BodyId.h"
#include "platform/physics/JointId.h"

namespace platform {

class PhysicsSystem;
class Rigidbody;

/// Joins its object's Rigidbody to `connectedBody` at `anchor`, the way a shoulder joins an arm to a chest:
/// the twist axis `axis` may swing within a cone of `swingLimit` degrees and the part may turn
/// ±`twistLimit` degrees about it. The parts' rest relation is the one they have when the joint wakes (or,
/// for a connected body set later, at the next physics step), so author it in the rest pose. It acts only
/// while one of the two parts is simulated, as in a rag doll: kinematic parts follow their animation. Without
/// a Rigidbody of its own or a connected body it does nothing, with a warning.
class CharacterJoint final : public Component {
public:
    Ref<Rigidbody> connectedBody;
    /// In this object's space.
    glm::vec3 anchor{0.0f};
    /// In this object's space; need not be unit length.
    glm::vec3 axis{1.0f, 0.0f, 0.0f};
    float swingLimit = 45.0f;
    float twistLimit = 20.0f;

    template <class V>
    void Fields(V& v) {
        v("connectedBody", connectedBody);
        v("anchor", anchor);
        v("axis", axis);
        v("swingLimit", swingLimit);
        v("twistLimit", twistLimit);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Set while the joint is in the physics world (its parts have bodies).
    JointId joint() const { return joint_; }

private:
    /// Before each physics step: a part whose body was made anew gets the joint made anew.
    void Follow();
    void TakeRest();
    void Drop();

    PhysicsSystem* system_ = nullptr;
    int preStep_ = 0;
    JointId joint_;
    BodyId body_;
    BodyId connected_;
    /// The joint's frame in each part's own space, as the parts stood when the joint woke.
    glm::vec3 connectedAnchor_{0.0f};
    glm::quat frameRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat connectedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    bool restTaken_ = false;
    bool warned_ = false;
};

}  // namespace platform
