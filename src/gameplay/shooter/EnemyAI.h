#pragma once

#include <vector>

#include "platform/anim/Animator.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace Ricochet {

/// A plain patrol walker for enemies without a brain: it walks its points in index order, wrapping,
/// without braking at each.
class EnemyAI final : public platform::Behaviour {
public:
    static constexpr float kArrival = 0.5f;  ///< metres from a patrol point that count as there

    platform::Ref<platform::Animator> playerAnimation;
    std::vector<platform::Ref<platform::Transform>> points;
    int destPoint = 0;
    platform::Ref<platform::NavMeshAgent> agent;

    template <class V>
    void Fields(V& v) {
        v("playerAnimation", playerAnimation);
        v("points", points);
    }

    void Start() override;
    void Update() override;
    void GotoNextPoint();
};

}  // namespace Ricochet
