#pragma once

#include "platform/object/Ref.h"

namespace platform {

class Component;
class ComponentRegistry;
class GameObject;
struct AnimationCurve;
struct ComponentType;

/// Where one curve writes for one animator. Found on first use rather than on load, so objects made
/// after the animator woke can still be driven; a curve that cannot be bound is reported once, then
/// left alone.
class AnimationCurveBinding {
public:
    /// Writes the curve's value at `time` (clip seconds) into its field.
    void Apply(const AnimationCurve& curve, float time, GameObject& owner, const ComponentRegistry& registry);

private:
    enum class Status { Unbound, Bound, Broken };

    bool Bind(const AnimationCurve& curve, GameObject& owner, const ComponentRegistry& registry);

    Status status_ = Status::Unbound;
    Ref<Component> target_;
    const ComponentType* type_ = nullptr;
};

}  // namespace platform
