#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorParameter.h"
#include "platform/anim/AnimatorState.h"
#include "platform/anim/AnimatorTransition.h"

namespace platform {

class Resources;

/// A state machine authored as a JSON asset: parameters, states with their clips, transitions between
/// them and the state it starts in. Immutable once loaded, so animators can share one.
class AnimatorController {
public:
    /// Resource loading: "<assets>/Resources/<path>.json". None, with the reason logged, when the file is
    /// missing or malformed.
    static std::shared_ptr<AnimatorController> FromResource(Resources& resources, std::string_view path);
    /// Parses a controller; every problem is logged as "<displayName>: <what>" and any problem refuses the
    /// whole controller, since a machine missing a piece would misbehave without saying so.
    static std::shared_ptr<AnimatorController> Parse(std::string_view text, const std::string& displayName);

    std::span<const AnimatorParameter> parameters() const { return parameters_; }
    std::span<const AnimatorState> states() const { return states_; }
    /// In authored order, which is the order they are tried in.
    std::span<const AnimatorTransition> transitions() const { return transitions_; }
    std::span<const AnimationClip> clips() const { return clips_; }
    std::size_t defaultState() const { return defaultIndex_; }
    std::optional<std::size_t> FindParameter(std::string_view name) const;
    std::optional<std::size_t> FindState(std::string_view name) const;
    /// The clip a state plays, or nullptr.
    const AnimationClip* ClipOf(std::size_t state) const;

private:
    class Reader;

    template <class V>
    void Fields(V& v) {
        v("parameters", parameters_);
        v("defaultState", defaultState_);
        v("states", states_);
        v("transitions", transitions_);
        v("clips", clips_);
    }

    std::vector<AnimatorParameter> parameters_;
    std::string defaultState_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::vector<AnimationClip> clips_;
    std::size_t defaultIndex_ = 0;
};

}  // namespace platform
