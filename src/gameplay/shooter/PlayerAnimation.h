#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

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
    /// Back on its feet after a revive: the rag-doll parts kinematic again where they stood at the start,
    /// the body collider and the animation on. The gun stays hidden until the aim control raises it.
    void DeactivateRagDoll();

private:
    struct RestPose {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    void SetPlayerCollider(bool enabled);

    /// Each rag-doll part's place in its parent as the level started; physics moves the parts in the world.
    std::vector<RestPose> rest_;
};

}  // namespace Ricochet
