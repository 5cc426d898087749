#pragma once

#include <functional>
#include <utility>

#include "platform/object/AuthoredEvent.h"

namespace platform {

/// An authored event that carries a widget's new value (a slider's float, a toggle's bool) to its
/// authored calls and to listeners that take the value itself.
template <class T>
class ValueEvent : public AuthoredEvent {
public:
    using AuthoredEvent::AddListener;
    void AddListener(std::function<void(T)> listener) {
        AuthoredEvent::AddListener([listener = std::move(listener)](const CallArgument& value) {
            if (const T* typed = std::get_if<T>(&value)) listener(*typed);
        });
    }

    void Invoke(T value) const { AuthoredEvent::Invoke(CallArgument{value}); }
};

}  // namespace platform
