#include "platform/anim/AnimatorSystem.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/object/Engine.h"

namespace platform {

AnimatorSystem::AnimatorSystem(Engine& engine) : engine_(engine) {}

void AnimatorSystem::Add(Animator& animator) {
    animators_.emplace_back(&animator);
}

void AnimatorSystem::Remove(Animator& animator) {
    std::erase_if(animators_, [&animator](const Ref<Animator>& ref) { return !ref || ref == &animator; });
}

const ComponentRegistry& AnimatorSystem::registry() const {
    return engine_.registry();
}

void AnimatorSystem::RunPhase() {
    // A copy: animation events may create or destroy animators while this runs.
    const auto animators = animators_;
    for (const auto& ref : animators) {
        Animator* animator = ref.Get();
        if (animator != nullptr && animator->isActiveAndEnabled()) animator->Advance(DeltaFor(*animator));
    }
}

float AnimatorSystem::DeltaFor(const Animator& animator) const {
    const Clock& clock = engine_.clock();
    if (animator.updateMode == AnimatorUpdateMode::Normal) return clock.deltaTime;
    // Real time is capped like game time, so a hitch does not run a looping clip's events many times over.
    return std::min(clock.unscaledDeltaTime, clock.maximumDeltaTime);
}

}  // namespace platform
