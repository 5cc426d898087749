#pragma once

#include "platform/nav/NavMeshAgent.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace Ricochet {

class CharacterController;
class PlayerAnimation;

/// The player's death as the body shows it. When the enemies' shots have run the health bar out and the
/// level is lost, the character drops as a rag doll and stops taking orders; when the bar is full again
/// (a revive), it stands up where it fell and plays on. A level lost to the clock leaves it standing.
class PlayerDeath final : public platform::Behaviour {
public:
    /// Metres per second: the push of the fatal shot.
    static constexpr float kKnockSpeed = 1.0f;

    bool dead = false;

    void Start() override;
    void Update() override;

private:
    void Die();
    void Revive();
    void SetControl(bool enabled);

    platform::Ref<PlayerAnimation> animation_;
    platform::Ref<CharacterController> control_;
    platform::Ref<platform::NavMeshAgent> agent_;
};

}  // namespace Ricochet
