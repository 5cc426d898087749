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
}

void PlayerAnimation::IgnoreLayerMaskRagDoll() {
    for (const Ref<Rigidbody>& body : ragDoll) {
        if (body) body->gameObject()->SetLayer(LayerMask::kIgnore);
    }
}

void PlayerAnimation::ActivateRagDoll() {
    if (animator) animator->SetEnabled(false);
    if (auto* player = Object::FindObjectOfType<CharacterController>()) {
        if (auto* collider = player->GetComponent<Collider>()) collider->SetEnabled(false);
    }
    for (const Ref<Rigidbody>& body : ragDoll) {
        if (body) body->isKinematic = false;
    }
    auto* laser = Object::FindObjectOfType<LaserControl>();
    if (laser != nullptr && laser->gunTransfrom) laser->gunTransfrom->gameObject()->SetActive(false);
}

}  // namespace Ricochet
