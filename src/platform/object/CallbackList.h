#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace platform {

/// An event with subscribers identified by an owner, e.g. `OnGameInitialized.Add(this, &X::Step)`.
/// Invocation works on a snapshot: subscribers added or removed while it runs do not change the call in
/// progress, as a multicast delegate behaves.
template <class... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;

    void Add(const void* owner, Callback callback) { entries_.push_back({owner, std::move(callback)}); }

    template <class T>
    void Add(T* owner, void (T::*method)(Args...)) {
        Add(static_cast<const void*>(owner), [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Removes the most recent subscription of this owner, if any: one removal per call.
    void Remove(const void* owner) {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if (it->owner == owner) {
                entries_.erase(std::next(it).base());
                return;
            }
        }
    }

    void Clear() { entries_.clear(); }
    bool Empty() const { return entries_.empty(); }
    int Count() const { return static_cast<int>(entries_.size()); }

    void Invoke(Args... args) const {
        const auto snapshot = entries_;
        for (const auto& entry : snapshot) entry.callback(args...);
    }

private:
    struct Entry {
        const void* owner;
        Callback callback;
    };
    std::vector<Entry> entries_;
};

}  // namespace platform
