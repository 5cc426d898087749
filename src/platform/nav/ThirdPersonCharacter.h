#pragma once

#include <glm/vec3.hpp>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {

class Animator;

/// The standard character mover: turns its body towards the way it is asked to go and tells the body's
/// Animator how fast it goes forward and how sharply it turns. It does not move the body itself; whatever
/// drives it (a NavMeshAgent with position updates) does. Without an Animator it still turns, silently.
class ThirdPersonCharacter final : public Behaviour {
public:
    /// Degrees per second of turning at full forward speed, and standing.
    float movingTurnSpeed = 360.0f;
    float stationaryTurnSpeed = 180.0f;

    template <class V>
    void Fields(V& v) {
        v("movingTurnSpeed", movingTurnSpeed);
        v("stationaryTurnSpeed", stationaryTurnSpeed);
    }

    void Awake() override;

    /// `move` is a world velocity, taken at most unit length. Sets the Animator's floats "Forward" (0…1
    /// ahead, negative behind) and "Turn" (radians, positive to the right); "Crouch" (a bool) only when
    /// crouching starts or ends, and the trigger "Jump" only when asked.
    void Move(glm::vec3 move, bool crouch, bool jump);

    float forwardAmount() const { return forwardAmount_; }
    float turnAmount() const { return turnAmount_; }

private:
    void Turn(float turnSpeed);
    void Animate(bool crouch, bool jump);

    Ref<Animator> animator_;
    float forwardAmount_ = 0.0f;
    float turnAmount_ = 0.0f;
    bool crouching_ = false;
};

}  // namespace platform
