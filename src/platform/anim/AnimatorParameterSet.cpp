/*
 * Keeps one animator's current values in a vector that runs parallel to the controller's parameter
 * list, so one index serves both. Reset comes first, since it binds the list and fills the values.
 * Access by name goes through Find, which also checks the kind, while conditions already carry an
 * index and skip that lookup.
 */
#include "platform/anim/AnimatorParameterSet.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace platform {

void AnimatorParameterSet::Reset(std::span<const AnimatorParameter> parameters, std::string owner) {
    parameters_ = parameters;
    owner_ = std::move(owner);
    // The names already warned about are kept, so a wrong name stays quiet after a reset too.
    values_.clear();
    for (const auto& parameter : parameters) values_.push_back(parameter.defaultValue);
}

void AnimatorParameterSet::Set(std::string_view name, AnimatorParameterKind kind, AnimatorValue value) {
    if (auto index = Find(name, kind, false)) values_[*index] = value;
}

AnimatorValue AnimatorParameterSet::Get(std::string_view name, AnimatorParameterKind kind) const {
    if (auto index = Find(name, kind, true)) return values_[*index];
    return ZeroValueOf(kind);
}

// True for an empty list. Each parameterIndex is used unchecked, so it must be below the parameter
// count.
bool AnimatorParameterSet::AllMet(std::span<const AnimatorCondition> conditions) const {
    return std::ranges::all_of(conditions, [this](const AnimatorCondition& condition) {
        return condition.IsMetBy(values_[condition.parameterIndex]);
    });
}

void AnimatorParameterSet::ConsumeTriggers(std::span<const AnimatorCondition> conditions) {
    for (const auto& condition : conditions) {
        if (parameters_[condition.parameterIndex].kind == AnimatorParameterKind::Trigger) {
            values_[condition.parameterIndex] = false;
        }
    }
}

std::optional<std::size_t> AnimatorParameterSet::Find(std::string_view name, AnimatorParameterKind kind,
                                                      bool reading) const {
    auto it = std::ranges::find(parameters_, name, &AnimatorParameter::name);
    if (it == parameters_.end()) {
        WarnOnce(name, "no parameter named '" + std::string(name) + "'");
        return std::nullopt;
    }
    // Only reading is lenient: Get as Bool on a trigger returns its flag, but Set as Bool on the
    // same trigger warns and changes nothing.
    const bool readsTrigger =
        reading && kind == AnimatorParameterKind::Bool && it->kind == AnimatorParameterKind::Trigger;
    if (it->kind != kind && !readsTrigger) {
        WarnOnce(name,
                 "parameter '" + it->name + "' is of type " + EnumName(it->kind) + ", not " + EnumName(kind));
        return std::nullopt;
    }
    return static_cast<std::size_t>(it - parameters_.begin());
}

void AnimatorParameterSet::WarnOnce(std::string_view name, const std::string& what) const {
    // An unknown name and a wrong kind share this set, so a name that meets both problems is
    // reported only for the first.
    if (warned_.insert(std::string(name)).second)
        Log::Warning("Animator on '" + owner_ + "': " + what + "; ignored");
}

}  // namespace platform
