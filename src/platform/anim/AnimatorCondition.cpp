/*
 * Decides whether a transition's condition can test a kind of parameter and whether the current
 * value meets it. Fits is checked while a controller loads, so IsMetBy can compare plain numbers
 * without looking at the kind again.
 */
#include "platform/anim/AnimatorCondition.h"

namespace platform {
namespace {

// A bool becomes 0 or 1; floats and 32-bit integers convert to double exactly, so Equals is an
// exact comparison with no tolerance.
double NumberOf(const AnimatorValue& value) {
    return std::visit([](auto held) { return static_cast<double>(held); }, value);
}

}  // namespace

bool AnimatorCondition::Fits(AnimatorParameterKind kind) const {
    switch (mode) {
        case AnimatorConditionMode::True:
        case AnimatorConditionMode::False:
            return kind == AnimatorParameterKind::Bool;
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less:
        case AnimatorConditionMode::Equals:
            return kind == AnimatorParameterKind::Float || kind == AnimatorParameterKind::Int;
        case AnimatorConditionMode::Set:
            return kind == AnimatorParameterKind::Trigger;
    }
    return false;
}

bool AnimatorCondition::IsMetBy(const AnimatorValue& value) const {
    switch (mode) {
        case AnimatorConditionMode::True:
        case AnimatorConditionMode::Set:
            return NumberOf(value) != 0.0;
        case AnimatorConditionMode::False:
            return NumberOf(value) == 0.0;
        // Strict, as is Less: a value of 5 does not meet a threshold of 5.
        case AnimatorConditionMode::Greater:
            return NumberOf(value) > threshold;
        case AnimatorConditionMode::Less:
            return NumberOf(value) < threshold;
        case AnimatorConditionMode::Equals:
            return NumberOf(value) == threshold;
    }
    return false;
}

}  // namespace platform
