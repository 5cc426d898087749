/*
 * Writes a curve's value into one float field of a component. The first Apply finds the object,
 * the registered type and the component, and keeps the outcome in status_, so later frames skip
 * the search. A failed search or an unknown field turns the binding Broken, which reports the
 * problem once and not on every frame.
 */
#include "platform/anim/AnimationCurveBinding.h"

#include <string>
#include <typeindex>

#include "platform/anim/AnimationCurve.h"
#include "platform/anim/FloatFieldWriter.h"
#include "platform/log/Log.h"
#include "platform/object/ComponentRegistry.h"
#include "platform/object/GameObject.h"

namespace platform {
namespace {

void Report(const AnimationCurve& curve, const GameObject& owner, const std::string& what) {
    const std::string at = curve.path.empty() ? std::string() : " at '" + curve.path + "'";
    Log::Error("Animator on '" + owner.name() + "': curve " + curve.component + "." + curve.field + at +
               ": " + what + "; the curve is skipped");
}

// Compares the exact dynamic type, so a component of a derived class does not match; the first
// match wins.
Component* FindOfType(const GameObject& object, const ComponentType& type) {
    for (const auto& component : object.components()) {
        const Component& candidate = *component;
        if (IsQueryable(candidate) && std::type_index(typeid(candidate)) == type.type) return component.get();
    }
    return nullptr;
}

}  // namespace

void AnimationCurveBinding::Apply(const AnimationCurve& curve, float time, GameObject& owner,
                                  const ComponentRegistry& registry) {
    if (status_ == Status::Unbound) status_ = Bind(curve, owner, registry) ? Status::Bound : Status::Broken;
    // The component can disappear after binding; the curve then does nothing, without a report.
    Component* target = target_.Get();
    if (status_ != Status::Bound || target == nullptr) return;
    FloatFieldWriter writer(curve.field, curve.Evaluate(time));
    // The descriptor offers the fields to the writer, so only after this pass is it known whether
    // the named field exists.
    type_->fields(*target, writer);
    if (writer.written()) return;
    Report(curve, owner, curve.component + " has no float field '" + curve.field + "'");
    status_ = Status::Broken;
}

bool AnimationCurveBinding::Bind(const AnimationCurve& curve, GameObject& owner,
                                 const ComponentRegistry& registry) {
    Transform* transform = curve.path.empty() ? &owner.transform() : owner.transform().Find(curve.path);
    if (transform == nullptr) {
        Report(curve, owner, "no child '" + curve.path + "'");
        return false;
    }
    type_ = registry.Find(curve.component);
    // A type registered without a field descriptor is refused here, because Apply calls it
    // unchecked.
    if (type_ == nullptr || !type_->fields) {
        Report(curve, owner, "'" + curve.component + "' is not a registered component type with fields");
        return false;
    }
    target_.Reset(FindOfType(*transform->gameObject(), *type_));
    if (!target_) Report(curve, owner, "the object has no " + curve.component);
    return static_cast<bool>(target_);
}

}  // namespace platform
