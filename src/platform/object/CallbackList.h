#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/object/Object.h"

namespace platform {

/// An event with subscribers identified by an owner, e.g. `OnGameInitialized.Add(this, &X::Step)`.
/// Invocation works on a snapshot: subscribers added or removed while it runs do not change the call in
/// progress, as a multicast delegate behaves. A subscription of an engine object follows its owner's
/// liveness as a `Ref<T>` does: once the owner is destroyed it is never called and is dropped, so a
/// screen that forgets to unsubscribe cannot be called after its death.
template <class... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;

    /// A subscription whose owner is not an engine object: the caller keeps the owner alive until it
    /// removes the subscription.
    void Add(const void* owner, Callback callback) {
        entries_.push_back({owner, nullptr, std::move(callback)});
    }
    template <class T>
    requires std::is_base_of_v<Object, T>
    void Add(T* owner, Callback callback) {
        entries_.push_back({owner, owner->Handle(), std::move(callback)});
    }

    template <class T>
    void Add(T* owner, void (T::*method)(Args...)) {
        Add(owner, Callback([owner, method](Args... args) { (owner->*method)(args...); }));
    }

    /// Removes the most recent subscription of this owner, if any: one removal per call.
    void Remove(const void* owner) {
        DropDead();
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if (it->owner == owner) {
                entries_.erase(std::next(it).base());
                return;
            }
        }
    }

    void Clear() { entries_.clear(); }
    /// Counts live subscriptions only: a destroyed owner's entries no longer count.
    bool Empty() const { return Count() == 0; }
    int Count() const { return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), IsLive)); }

    void Invoke(Args... args) {
        DropDead();
        const auto snapshot = entries_;
        // An earlier callback of this call may destroy a later one's owner.
        for (const auto& entry : snapshot) {
            if (IsLive(entry)) entry.callback(args...);
        }
    }

private:
    struct Entry {
        const void* owner;
        std::shared_ptr<ObjectHandle> liveness;  // null when the owner is not an engine object
        Callback callback;
    };

    static bool IsLive(const Entry& entry) { return !entry.liveness || entry.liveness->target != nullptr; }
    void DropDead() {
        std::erase_if(entries_, [](const Entry& entry) { return !IsLive(entry); });
    }

    std::vector<Entry> entries_;
};

}  // namespace platform
