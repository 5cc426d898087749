#pragma once

#include <vector>

#include "platform/object/Ref.h"

namespace platform {

class Animator;
class ComponentRegistry;
class Engine;

/// The engine service that steps animators: in each frame's animation phase (after routines, before
/// LateUpdate), every awake animator that is active and enabled, in the order they woke. Made on first
/// use through `Engine::Service<AnimatorSystem>()`.
class AnimatorSystem {
public:
    explicit AnimatorSystem(Engine& engine);
    ~AnimatorSystem();
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;

    void Add(Animator& animator);
    void Remove(Animator& animator);
    const ComponentRegistry& registry() const;

private:
    void StepAll();
    /// Seconds this frame advances the animator by, before its speed.
    float DeltaFor(const Animator& animator) const;

    Engine& engine_;
    int hook_;
    std::vector<Ref<Animator>> animators_;
};

}  // namespace platform
