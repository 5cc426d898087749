#pragma once

#include <memory>
#include <type_traits>

#include "platform/object/Object.h"

namespace platform {

/// A handle to a game object, transform or component that reads as absent once its target is
/// destroyed. Cheap to copy; never dangles.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) { Reset(other.Get()); }

    void Reset(T* target = nullptr) {
        if (target == nullptr) {
            handle_.reset();
            return;
        }
        handle_ = static_cast<const Object*>(target)->Handle();
        pointer_ = target;
    }

    /// The target, or nullptr once it has been destroyed (or when none was set).
    T* Get() const { return handle_ && handle_->target != nullptr ? pointer_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    std::shared_ptr<ObjectHandle> handle_;
    T* pointer_ = nullptr;
};

}  // namespace platform
