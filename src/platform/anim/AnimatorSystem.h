#pragma once

#include <vector>

#include "platform/object/Engine.h"
#include "platform/object/Ref.h"

namespace platform {

class Animator;
class ComponentRegistry;

/// The engine service that steps animators: in each frame's animation phase (after routines, before
/// LateUpdate), every awake animator that is active and enabled, in the order they woke. Started with the
/// engine.
class AnimatorSystem {
public:
    static constexpr FramePhase kPhase = FramePhase::Animation;

    explicit AnimatorSystem(Engine& engine);
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;

    void RunPhase();

    void Add(Animator& animator);
    void Remove(Animator& animator);
    const ComponentRegistry& registry() const;

private:
    /// Seconds this frame advances the animator by, before its speed.
    float DeltaFor(const Animator& animator) const;

    Engine& engine_;
    std::vector<Ref<Animator>> animators_;
};

}  // namespace platform
