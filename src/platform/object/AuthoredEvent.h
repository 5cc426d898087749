#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/object/CallArgument.h"
#include "platform/object/Ref.h"

namespace platform {

class Component;

/// An operation of a component type that scene data may call, registered by its exact name.
using ComponentOperation = std::function<void(Component&, const CallArgument&)>;

/// One (object, component type, operation, optional argument) entry authored in a scene.
struct AuthoredCall {
    std::string target;  ///< id of the object in its scene file
    std::string component;
    std::string operation;
    CallArgument argument;
    Ref<Component> resolved;
    ComponentOperation invoke;
};

/// A list of authored calls plus listeners added by code: a button's press, a slider's change, an
/// objective's completion. Authored calls run first, in their order, then the listeners.
class AuthoredEvent {
public:
    using Listener = std::function<void(const CallArgument&)>;

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void AddListener(std::function<void()> listener) {
        listeners_.push_back([listener = std::move(listener)](const CallArgument&) { listener(); });
    }
    void RemoveAllListeners() { listeners_.clear(); }

    /// `value` reaches the operations whose authored call has no argument of its own.
    void Invoke(const CallArgument& value = {}) const;

    std::vector<AuthoredCall>& Calls() { return calls_; }
    const std::vector<AuthoredCall>& Calls() const { return calls_; }

private:
    std::vector<AuthoredCall> calls_;
    std::vector<Listener> listeners_;
};

}  // namespace platform
