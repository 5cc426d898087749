#pragma once

#include "platform/object/Component.h"

namespace Ricochet {

/// An enemy's detection volume: tells the latest enemy brain when the player comes in, and 2.3 s after
/// each time the player leaves.
class EnemyCollisionDetection final : public platform::Behaviour {
public:
    static constexpr float kLeaveDelay = 2.3f;

    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
    void WaitForAI();
};

}  // namespace Ricochet
