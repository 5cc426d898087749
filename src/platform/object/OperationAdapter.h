#pragma once

#include <string>
#include <type_traits>
#include <variant>

#include "platform/log/Log.h"
#include "platform/object/AuthoredEvent.h"
#include "platform/object/CallArgument.h"
#include "platform/object/EnumNames.h"

namespace platform {

namespace operation_detail {

template <class A>
bool Convert(const CallArgument& argument, A& out) {
    if constexpr (std::is_same_v<A, bool>) {
        if (auto* b = std::get_if<bool>(&argument)) return out = *b, true;
        if (auto* i = std::get_if<std::int32_t>(&argument)) return out = *i != 0, true;
    } else if constexpr (std::is_same_v<A, std::string>) {
        if (auto* s = std::get_if<std::string>(&argument)) return out = *s, true;
    } else if constexpr (std::is_enum_v<A>) {
        if (auto* i = std::get_if<std::int32_t>(&argument)) return out = static_cast<A>(*i), true;
        if constexpr (NamedEnum<A>) {
            if (auto* s = std::get_if<std::string>(&argument)) {
                auto parsed = ParseEnum<A>(*s);
                if (parsed) out = *parsed;
                return parsed.has_value();
            }
        }
    } else if constexpr (std::is_arithmetic_v<A>) {
        if (auto* i = std::get_if<std::int32_t>(&argument)) return out = static_cast<A>(*i), true;
        if (auto* f = std::get_if<float>(&argument)) return out = static_cast<A>(*f), true;
        if (auto* b = std::get_if<bool>(&argument)) return out = static_cast<A>(*b), true;
    }
    return false;
}

}  // namespace operation_detail

/// Wraps a member function of T as an operation that authored calls can invoke.
template <class T>
ComponentOperation MakeOperation(void (T::*method)()) {
    return [method](Component& c, const CallArgument&) { (static_cast<T&>(c).*method)(); };
}

template <class T, class Param>
ComponentOperation MakeOperation(void (T::*method)(Param)) {
    using A = std::remove_cvref_t<Param>;
    return [method](Component& c, const CallArgument& argument) {
        A value{};
        if (!operation_detail::Convert(argument, value)) {
            Log::Warning(
                "Authored call passed an argument of the wrong kind; the operation runs with a default "
                "value");
        }
        (static_cast<T&>(c).*method)(value);
    };
}

}  // namespace platform
