#pragma once

#include <vector>

#include "platform/anim/Animator.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/physics/Rigidbody.h"

namespace Ricochet {

/// A player character's animation and its rag doll. The rag-doll parts live on the layer every gameplay
/// ray cast leaves out, so they never stop the laser or a tap.
class PlayerAnimation final : public platform::Behaviour {
public:
    platform::Ref<platform::Animator> animator;
    std::vector<platform::Ref<platform::Rigidbody>> ragDoll;

    template <class V>
    void Fields(V& v) {
        v("ragDoll", ragDoll);
    }

    void Start() override;
    void IgnoreLayerMaskRagDoll();
    /// The character's death: animation off, its body collider off, the rag-doll parts given to physics,
    /// the gun hidden.
    void ActivateRagDoll();
};

}  // namespace Ricochet
