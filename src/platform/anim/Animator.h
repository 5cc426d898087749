#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationCurveBinding.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorParameterSet.h"
#include "platform/anim/AnimatorUpdateMode.h"
#include "platform/object/Component.h"

namespace platform {

class AnimatorSystem;

/// Plays a state machine on its object. Each frame's animation phase, while active and enabled: takes
/// the first transition (in authored order) whose conditions and exit time hold, advances the state's
/// clip, writes its curves, then fires its events whose time lies in (previous time, new time] — an event
/// at 0 when the state is entered, a looping clip's once per loop. Disabling keeps the state and time.
class Animator final : public Behaviour {
public:
    /// Resource path of the controller, loaded on Awake.
    std::string Controller;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    template <class V>
    void Fields(V& v) {
        v("Controller", Controller);
        v("updateMode", updateMode);
    }

    // Parameters. An unknown name or one of another kind does nothing, with a warning once per name.
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, std::int32_t value);
    /// Stays set until a transition that tests it is taken, or until `ResetTrigger`.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    /// Also reads whether a trigger is pending.
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    std::int32_t GetInteger(std::string_view name) const;

    /// Empty without a controller.
    const std::string& GetCurrentStateName() const;
    bool IsInState(std::string_view state) const;
    /// Seconds into the current state, counting every loop.
    double GetCurrentStateTime() const { return stateTime_; }

    /// Multiplies the clock the animator follows; negative or non-finite values are refused.
    float speed() const { return speed_; }
    void SetSpeed(float speed);

    /// Replaces the controller, for animators set up in code; starts over in its default state with
    /// default parameters. None leaves the animator doing nothing.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    void Awake() override;
    void OnDestroy() override;

private:
    friend class AnimatorSystem;

    /// One animation step of `deltaTime` seconds, before the speed.
    void Advance(float deltaTime);
    void TakeTransition();
    void Enter(std::size_t state);
    double NormalizedTime() const;
    void ApplyCurves(const AnimationClip& clip, std::vector<AnimationCurveBinding>& bindings);
    void FireEvents(const AnimationClip& clip, double from, bool entered);
    /// Calls the event's operation on every component that has it; false when the animator stopped
    /// playing meanwhile (disabled, destroyed or given another controller). Events at the very time of
    /// the one that stopped it are dropped.
    bool Send(const AnimationEvent& event, const AnimationClip& clip);
    std::string Owner() const;

    std::shared_ptr<const AnimatorController> controller_;
    AnimatorParameterSet parameters_;
    std::size_t state_ = 0;
    double stateTime_ = 0.0;
    bool entered_ = false;  ///< entered since the last step: the state's events at time 0 are due
    float speed_ = 1.0f;
    std::uint64_t generation_ = 0;  ///< changes with the controller, so a step begun on the old one stops
    std::vector<std::vector<AnimationCurveBinding>> bindings_;  ///< per clip, per curve
    std::set<std::string, std::less<>> missingOperations_;      ///< reported once each
    AnimatorSystem* system_ = nullptr;
};

}  // namespace platform
