/*
 * Switches the player between animated movement and a limp rag doll. Start records each body's
 * local pose, ActivateRagDoll hands the bodies to physics, and DeactivateRagDoll puts them back in
 * the recorded pose before the animator resumes.
 */
#include "gameplay/shooter/PlayerAnimation.h"

#include "gameplay/shooter/CharacterController.h"
#include "gameplay/shooter/LaserControl.h"
#include "platform/object/LayerMask.h"
#include "platform/object/Object.h"
#include "platform/physics/Collider.h"

namespace Ricochet {

using namespace platform;

void PlayerAnimation::Start() {
    animator.Reset(GetComponent<Animator>());
    IgnoreLayerMaskRagDoll();
    rest_.clear();
    for (const Ref<Rigidbody>& body : ragDoll) {
        // An empty slot still gets an entry, so rest_ and ragDoll share their indices.
        rest_.push_back(body ? RestPose{body->transform().localPosition(), body->transform().localRotation()}
                             : RestPose{});
    }
}

void PlayerAnimation::IgnoreLayerMaskRagDoll() {
    for (const Ref<Rigidbody>& body : ragDoll) {
        if (body) body->gameObject()->SetLayer(LayerMask::kIgnore);
    }
}

void PlayerAnimation::ActivateRagDoll() {
    // Switched off first, since a running animator would keep posing the bones that physics is
    // about to move.
    if (animator) animator->SetEnabled(false);
    SetPlayerCollider(false);
    for (const Ref<Rigidbody>& body : ragDoll) {
        if (body) body->isKinematic = false;
    }
    auto* laser = Object::FindObjectOfType<LaserControl>();
    if (laser != nullptr && laser->gunTransfrom) laser->gunTransfrom->gameObject()->SetActive(false);
}

void PlayerAnimation::DeactivateRagDoll() {
    // The second bound covers a call before Start, when no poses are recorded yet.
    for (std::size_t i = 0; i < ragDoll.size() && i < rest_.size(); ++i) {
        Rigidbody* body = ragDoll[i].Get();
        if (body == nullptr) continue;
        // Made kinematic before the pose is restored, so that physics no longer drives the body.
        body->isKinematic = true;
        body->transform().SetLocalPosition(rest_[i].position);
        body->transform().SetLocalRotation(rest_[i].rotation);
    }
    SetPlayerCollider(true);
    if (animator) animator->SetEnabled(true);
}

void PlayerAnimation::SetPlayerCollider(bool enabled) {
    if (auto* player = Object::FindObjectOfType<CharacterController>()) {
        if (auto* collider = player->GetComponent<Collider>()) collider->SetEnabled(enabled);
    }
}

}  // namespace Ricochet
