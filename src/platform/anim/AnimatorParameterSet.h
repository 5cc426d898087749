#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorCondition.h"
#include "platform/anim/AnimatorParameter.h"

namespace platform {

/// The live values of one animator's parameters, looked up by name. Holds a view of the controller's
/// parameters: the animator keeps the controller alive while the set uses it.
class AnimatorParameterSet {
public:
    /// Every value back to its default; `owner` names the animator in warnings.
    void Reset(std::span<const AnimatorParameter> parameters, std::string owner);
    /// An unknown name or one of another kind does nothing, with a warning once per name.
    void Set(std::string_view name, AnimatorParameterKind kind, AnimatorValue value);
    /// False or 0 for an unknown name or one of another kind; a Bool read also sees a pending trigger.
    AnimatorValue Get(std::string_view name, AnimatorParameterKind kind) const;
    bool AllMet(std::span<const AnimatorCondition> conditions) const;
    /// Resets the triggers these conditions test: the transition they belong to was taken.
    void ConsumeTriggers(std::span<const AnimatorCondition> conditions);

private:
    std::optional<std::size_t> Find(std::string_view name, AnimatorParameterKind kind, bool reading) const;
    void WarnOnce(std::string_view name, const std::string& what) const;

    std::span<const AnimatorParameter> parameters_;
    std::vector<AnimatorValue> values_;
    std::string owner_;
    mutable std::set<std::string, std::less<>> warned_;  ///< code may set a wrong name every frame
};

}  // namespace platform
