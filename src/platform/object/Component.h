#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/object/Object.h"
#include "platform/time/Coroutine.h"
#include "platform/time/InvokeKey.h"
#include "platform/time/Routine.h"

namespace platform {

class Collider;
class Engine;
class GameObject;
class Transform;

/// A behaviour attached to a game object. The engine calls, in creation order within each phase:
/// `Awake` once when the object is first active, `OnEnable`/`OnDisable` whenever the component starts or
/// stops being enabled on an active object, `Start` once just before the first `Update`, then `Update` and
/// `LateUpdate` every frame, and `OnDestroy` when a component that had its `Awake` is destroyed.
class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const;
    const std::string& name() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    /// Starts a routine owned by this component. Deactivating the object stops it for good; disabling the
    /// component does not. On an inactive object nothing starts (a warning says so).
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine coroutine);
    void StopAllCoroutines();

    /// Calls `method` after `delay` seconds of game time; repeating calls keep running while the component
    /// is disabled and end when it is destroyed.
    template <class T>
    void Invoke(void (T::*method)(), float delay);
    template <class T>
    void InvokeRepeating(void (T::*method)(), float delay, float interval);
    template <class T>
    void CancelInvoke(void (T::*method)());
    void CancelInvoke();
    template <class T>
    bool IsInvoking(void (T::*method)()) const;
    bool IsInvoking() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    Component() = default;

private:
    friend class Engine;
    friend class GameObject;
    friend bool IsQueryable(const Component& component);

    /// `interval` none: a one-shot call.
    void AddTimer(InvokeKey key, std::function<void()> call, float delay, std::optional<float> interval);
    void CancelTimer(const InvokeKey& key);
    bool HasTimer(const InvokeKey& key) const;
    Engine& engine() const;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  ///< OnEnable ran without its OnDisable yet
    bool destroyPending_ = false;
    bool hasUpdate_ = true;
    bool hasLateUpdate_ = true;
};

/// The name component code is written against.
using Behaviour = Component;

template <class T>
void Component::Invoke(void (T::*method)(), float delay) {
    T* self = static_cast<T*>(this);
    AddTimer(
        InvokeKey::Of(method), [self, method] { (self->*method)(); }, delay, std::nullopt);
}

template <class T>
void Component::InvokeRepeating(void (T::*method)(), float delay, float interval) {
    T* self = static_cast<T*>(this);
    AddTimer(
        InvokeKey::Of(method), [self, method] { (self->*method)(); }, delay, interval);
}

template <class T>
void Component::CancelInvoke(void (T::*method)()) {
    CancelTimer(InvokeKey::Of(method));
}

template <class T>
bool Component::IsInvoking(void (T::*method)()) const {
    return HasTimer(InvokeKey::Of(method));
}

}  // namespace platform

#include "platform/object/GameObject.h"

template <class T>
T* platform::Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
