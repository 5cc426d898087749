/*
 * Moves an animator through its state machine one step at a time. Awake must come before Advance,
 * since curves and events reach the component registry through the system that Awake looks up. In
 * a step, the parameters decide the transition, the transition sets the state and restarts its
 * time, and that time selects the curve values and the events that are due. Events run last
 * because their operations may disable the animator or replace its controller; generation_ is how
 * a running step notices a replacement.
 */
#include "platform/anim/Animator.h"

#include <cmath>
#include <limits>
#include <utility>

#include "platform/anim/AnimatorSystem.h"
#include "platform/log/Log.h"
#include "platform/object/ComponentRegistry.h"
#include "platform/object/Engine.h"
#include "platform/object/Resources.h"
#include "platform/time/Clock.h"

namespace platform {

void Animator::SetBool(std::string_view name, bool value) {
    parameters_.Set(name, AnimatorParameterKind::Bool, value);
}

void Animator::SetFloat(std::string_view name, float value) {
    parameters_.Set(name, AnimatorParameterKind::Float, value);
}

void Animator::SetInteger(std::string_view name, std::int32_t value) {
    parameters_.Set(name, AnimatorParameterKind::Int, value);
}

void Animator::SetTrigger(std::string_view name) {
    parameters_.Set(name, AnimatorParameterKind::Trigger, true);
}

void Animator::ResetTrigger(std::string_view name) {
    parameters_.Set(name, AnimatorParameterKind::Trigger, false);
}

// std::get throws std::bad_variant_access on another alternative, so the parameter set must answer
// with a bool even for an unknown name. The float and integer getters depend on the same rule.
bool Animator::GetBool(std::string_view name) const {
    return std::get<bool>(parameters_.Get(name, AnimatorParameterKind::Bool));
}

float Animator::GetFloat(std::string_view name) const {
    return std::get<float>(parameters_.Get(name, AnimatorParameterKind::Float));
}

std::int32_t Animator::GetInteger(std::string_view name) const {
    return std::get<std::int32_t>(parameters_.Get(name, AnimatorParameterKind::Int));
}

// Returned by reference, so the empty name has to be a static that outlives the call.
const std::string& Animator::GetCurrentStateName() const {
    static const std::string none;
    return controller_ ? controller_->states()[state_].name : none;
}

// Without the controller test, asking for the state "" would be true on an animator that has no
// controller.
bool Animator::IsInState(std::string_view state) const {
    return controller_ && GetCurrentStateName() == state;
}

// Zero is accepted and freezes the state's time, while Advance still tests transitions and writes
// curves.
void Animator::SetSpeed(float speed) {
    if (!std::isfinite(speed) || speed < 0.0f) {
        Log::Warning(Owner() + ": speed " + std::to_string(speed) + " refused; it must be 0 or more");
        return;
    }
    speed_ = speed;
}

// Bindings and reported operations belong to the old controller's clips, so both are dropped and a
// fresh unbound binding is made for each curve. With no controller, the parameters become empty
// and state_ keeps its old index, so controller_ must be tested before state_ is used.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    ++generation_;
    missingOperations_.clear();
    bindings_.clear();
    parameters_.Reset(controller_ ? controller_->parameters() : std::span<const AnimatorParameter>{},
                      Owner());
    if (!controller_) return;
    for (const auto& clip : controller_->clips()) bindings_.emplace_back(clip.curves.size());
    Enter(controller_->defaultState());
}

void Animator::Awake() {
    system_ = &Engine::Current().Service<AnimatorSystem>();
    system_->Add(*this);
    std::shared_ptr<const AnimatorController> loaded;
    if (!Controller.empty()) {
        loaded = Resources::Load<AnimatorController>(Controller);
        if (!loaded)
            Log::Error(Owner() + ": controller '" + Controller + "' could not be loaded; it does nothing");
    }
    // Runs even when nothing was loaded, so a controller set before Awake is replaced here.
    SetController(std::move(loaded));
}

void Animator::OnDestroy() {
    if (system_ != nullptr) system_->Remove(*this);
}

void Animator::Advance(float deltaTime) {
    if (!controller_) return;
    TakeTransition();
    // Read after TakeTransition, so a state entered in this step starts from 0 and already plays
    // for deltaTime.
    const double from = stateTime_;
    stateTime_ += static_cast<double>(deltaTime) * speed_;
    // Cleared before the clip test: a state without a clip uses up its entry too, though it has no
    // events.
    const bool entered = std::exchange(entered_, false);
    const auto& clipIndex = controller_->states()[state_].clipIndex;
    if (!clipIndex) return;
    const AnimationClip& clip = controller_->clips()[*clipIndex];
    ApplyCurves(clip, bindings_[*clipIndex]);
    FireEvents(clip, from, entered);
}

void Animator::TakeTransition() {
    const double normalized = NormalizedTime();
    for (const auto& transition : controller_->transitions()) {
        // An any-state transition does not restart the state it leads to, or a held bool would do so
        // every frame.
        if (transition.anyState ? transition.toIndex == state_ : transition.fromIndex != state_) continue;
        // Exit time counts in clip lengths and is not wrapped: in a 2 s clip at 3 s the value is
        // 1.5, so an exit time of 1.25 is met during the second loop. It is compared with the time
        // before this step's advance.
        if (transition.exitTime && normalized + kTimeEpsilon < *transition.exitTime) continue;
        if (!parameters_.AllMet(transition.conditions)) continue;
        parameters_.ConsumeTriggers(transition.conditions);
        // At most one transition is taken per step. One authored from a state to itself does
        // restart it.
        Enter(transition.toIndex);
        return;
    }
}

void Animator::Enter(std::size_t state) {
    state_ = state;
    stateTime_ = 0.0;
    entered_ = true;
}

double Animator::NormalizedTime() const {
    const AnimationClip* clip = controller_->ClipOf(state_);
    // A state without a clip has nothing to wait for: its exit times are met at once.
    return clip != nullptr ? stateTime_ / clip->length : std::numeric_limits<double>::infinity();
}

void Animator::ApplyCurves(const AnimationClip& clip, std::vector<AnimationCurveBinding>& bindings) {
    const double length = clip.length;
    // With a 2 s clip at 5 s, a looping clip is sampled at 1 s and any other holds its end at 2 s.
    const auto time =
        static_cast<float>(clip.loop ? std::fmod(stateTime_, length) : std::min(stateTime_, length));
    for (std::size_t i = 0; i < clip.curves.size(); ++i) {
        bindings[i].Apply(clip.curves[i], time, *gameObject(), system_->registry());
    }
}

void Animator::FireEvents(const AnimationClip& clip, double from, bool entered) {
    if (clip.events.empty()) return;
    // Window (from, to], closed at 0 on entry; widened by the clock's rounding so that an event exactly
    // at a frame's time fires in that frame and only once.
    const double lower = entered ? -kTimeEpsilon : from + kTimeEpsilon;
    const double upper = stateTime_ + kTimeEpsilon;
    const double length = clip.length;
    // Only loops that touch the window are visited. For a 2 s looping clip going from 1.5 to 2.5,
    // these are loops 0 and 1: an event at 0.25 is skipped at 0.25 and fires at 2.25. On entry the
    // lower bound is just below 0, which max brings back to loop 0.
    const double firstLoop = clip.loop ? std::max(0.0, std::floor(lower / length)) : 0.0;
    const double lastLoop = clip.loop ? std::floor(upper / length) : 0.0;
    const std::uint64_t generation = generation_;
    for (double loop = firstLoop; loop <= lastLoop; ++loop) {
        for (const auto& event : clip.events) {
            const double at = loop * length + event.time;
            if (at <= lower || at > upper || Send(event, clip)) continue;
            // Stopped by the event (disabled or deactivated): the clip rests at that event, so the events
            // after it fire once the animator plays again. A new controller has started over instead.
            if (generation == generation_) stateTime_ = at;
            return;
        }
    }
}

bool Animator::Send(const AnimationEvent& event, const AnimationClip& clip) {
    const std::uint64_t generation = generation_;
    const ComponentRegistry& registry = system_->registry();
    // Receivers are gathered before any is called, because an operation may change the object's
    // component list while it would be walked.
    std::vector<std::pair<Ref<Component>, const ComponentOperation*>> receivers;
    for (const auto& component : gameObject()->components()) {
        const ComponentType* type = IsQueryable(*component) ? registry.TypeOf(*component) : nullptr;
        const ComponentOperation* operation =
            type != nullptr ? type->FindOperation(event.operation) : nullptr;
        if (operation != nullptr) receivers.emplace_back(component.get(), operation);
    }
    if (receivers.empty() && missingOperations_.insert(event.operation).second) {
        Log::Error(Owner() + ": clip '" + clip.name + "' calls '" + event.operation +
                   "', which no component of the object has");
    }
    // One event reaches all its receivers, even if one of them stops the animator.
    for (const auto& [receiver, operation] : receivers) {
        // Tested again, since an earlier receiver may have destroyed this one or made it
        // unqueryable.
        if (Component* target = receiver.Get(); target != nullptr && IsQueryable(*target)) {
            (*operation)(*target, event.argument);
        }
    }
    return generation == generation_ && isActiveAndEnabled() && IsQueryable(*this);
}

std::string Animator::Owner() const {
    return "Animator on '" + gameObject()->name() + "'";
}

}  // namespace platform
