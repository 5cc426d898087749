/*
 * Turns a wanted world velocity into a turn of the body and parameters for its Animator. Each move
 * first works out the forward and turn amounts in the body's own space and stores them, then the
 * turning and animating steps read them from there.
 */
#include "platform/nav/ThirdPersonCharacter.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/anim/Animator.h"
#include "platform/object/GameObject.h"
#include "platform/object/IsFinite.h"
#include "platform/object/Transform.h"
#include "platform/time/Time.h"

namespace platform {

void ThirdPersonCharacter::Awake() {
    animator_.Reset(GetComponent<Animator>());
}

void ThirdPersonCharacter::Move(glm::vec3 move, bool crouch, bool jump) {
    if (!IsFinite(move)) move = glm::vec3(0.0f);
    if (glm::length(move) > 1.0f) move = glm::normalize(move);
    const Transform& t = transform();
    glm::vec3 local = glm::inverse(t.rotation()) * move;
    local.y = 0.0f;
    const bool moving = glm::length(local) > 0.0f;
    // Angle from the body's +z axis towards +x: a local move of (1, 0, 0) gives about 1.57, a
    // quarter turn.
    turnAmount_ = moving ? std::atan2(local.x, local.z) : 0.0f;
    forwardAmount_ = local.z;
    // At the default speeds, half forward turns at 270 degrees per second; moving backwards is
    // clamped to the standing speed.
    Turn(glm::mix(stationaryTurnSpeed, movingTurnSpeed, std::clamp(forwardAmount_, 0.0f, 1.0f)));
    Animate(crouch, jump);
}

void ThirdPersonCharacter::Turn(float turnSpeed) {
    const float most = turnSpeed * Time::deltaTime();
    // Also stops NaN and negative limits, for which the clamp below has no valid range.
    if (!(most > 0.0f)) return;
    const float turn = std::clamp(glm::degrees(turnAmount_), -most, most);
    transform().Rotate({0.0f, 1.0f, 0.0f}, turn, Space::World);
}

void ThirdPersonCharacter::Animate(bool crouch, bool jump) {
    Animator* animator = animator_.Get();
    if (animator == nullptr) return;
    animator->SetFloat("Forward", forwardAmount_);
    animator->SetFloat("Turn", turnAmount_);
    if (crouch != crouching_) animator->SetBool("Crouch", crouch);
    crouching_ = crouch;
    if (jump) animator->SetTrigger("Jump");
}

}  // namespace platform
