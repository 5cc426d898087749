#pragma once

#include <array>
#include <cstring>
#include <typeinfo>

namespace platform {

/// Identifies the method of a delayed or repeating call, so `CancelInvoke(&T::Method)` can find it.
class InvokeKey {
public:
    InvokeKey() = default;

    template <class T>
    static InvokeKey Of(void (T::*method)()) {
        static_assert(sizeof(method) <= sizeof(bytes_));
        InvokeKey key;
        key.type_ = &typeid(T);
        std::memcpy(key.bytes_.data(), &method, sizeof(method));
        return key;
    }

    bool operator==(const InvokeKey& other) const {
        const bool sameType =
            type_ == other.type_ || (type_ != nullptr && other.type_ != nullptr && *type_ == *other.type_);
        return sameType && bytes_ == other.bytes_;
    }

private:
    const std::type_info* type_ = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> bytes_{};
};

}  // namespace platform
