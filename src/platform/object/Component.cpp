/*
 * Passes a component's requests on to its game object and to the engine's routine and timer
 * services, which file them under this component. The engine is reached through gameObject_, which
 * starts null and is not checked here, so a component must be attached before it uses them.
 */
#include "platform/object/Component.h"

#include "platform/log/Log.h"
#include "platform/object/Engine.h"

namespace platform {

Component::~Component() = default;

Engine& Component::engine() const {
    return gameObject_->engine_;
}
Transform& Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::name() const {
    return gameObject_->name();
}
bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Stored before the engine is told, so its handler already sees the new state.
    enabled_ = enabled;
    engine().OnEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_->activeInHierarchy();
}

Coroutine Component::StartCoroutine(Routine routine) {
    // The component's own enabled flag is not tested, so a disabled component on an active object
    // can still start routines.
    if (!gameObject_->activeInHierarchy() || destroyPending_) {
        Log::Warning("Routine not started: '" + name() + "' is inactive or destroyed");
        return {};
    }
    return engine().routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(Coroutine coroutine) {
    engine().routines().Stop(coroutine);
}
void Component::StopAllCoroutines() {
    engine().routines().StopAll(this);
}

void Component::AddTimer(InvokeKey key, std::function<void()> call, float delay,
                         std::optional<float> interval) {
    if (destroyPending_) return;
    // Written as a negated comparison so that NaN is refused along with 0 and negative values.
    if (interval && !(*interval > 0.0f)) {
        Log::Error("InvokeRepeating on '" + name() + "' needs an interval above 0; not started");
        return;
    }
    // A negative interval marks a one-shot call; it cannot clash with a repeating one, whose
    // interval was checked to be above 0.
    engine().timers().Add(this, key, std::move(call), delay, interval.value_or(-1.0f));
}

void Component::CancelTimer(const InvokeKey& key) {
    engine().timers().Cancel(this, key);
}
void Component::CancelInvoke() {
    engine().timers().CancelAll(this);
}
bool Component::HasTimer(const InvokeKey& key) const {
    return engine().timers().IsPending(this, key);
}
bool Component::IsInvoking() const {
    return engine().timers().IsPending(this);
}

}  // namespace platform
