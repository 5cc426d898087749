#pragma once

#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/log/Log.h"
#include "platform/object/AuthoredEvent.h"
#include "platform/object/CallArgument.h"
#include "platform/object/EnumNames.h"

namespace platform {

namespace operation_detail {

// Whether `number` has a value of type A: converting a float beyond an integer's range (or NaN) is
// undefined, so such an argument is refused rather than passed on.
template <class A, class N>
bool Representable(N number) {
    if constexpr (std::is_integral_v<A> && std::is_floating_point_v<N>) {
        return number >= static_cast<N>(std::numeric_limits<A>::min()) &&
               number < -static_cast<N>(std::numeric_limits<A>::min());
    } else if constexpr (std::is_integral_v<A> && std::is_integral_v<N>) {
        return std::in_range<A>(number);
    } else {
        return true;
    }
}

template <class A>
bool Convert(const CallArgument& argument, A& out) {
    if constexpr (std::is_same_v<A, bool>) {
        if (auto* b = std::get_if<bool>(&argument)) return out = *b, true;
        if (auto* i = std::get_if<std::int32_t>(&argument)) return out = *i != 0, true;
    } else if constexpr (std::is_same_v<A, std::string>) {
        if (auto* s = std::get_if<std::string>(&argument)) return out = *s, true;
    } else if constexpr (NamedEnum<A>) {
        // Only the members of the name table: an operation never sees a value its enumeration lacks.
        std::optional<A> member;
        if (auto* i = std::get_if<std::int32_t>(&argument)) member = EnumFromNumber<A>(*i);
        if (auto* s = std::get_if<std::string>(&argument)) member = ParseEnum<A>(*s);
        if (member) out = *member;
        return member.has_value();
    } else if constexpr (std::is_arithmetic_v<A>) {
        if (auto* i = std::get_if<std::int32_t>(&argument); i && Representable<A>(*i))
            return out = static_cast<A>(*i), true;
        if (auto* f = std::get_if<float>(&argument); f && Representable<A>(*f))
            return out = static_cast<A>(*f), true;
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
        // A stand-in value could be one the operation must never see (an enumeration's non-member).
        if (!operation_detail::Convert(argument, value)) {
            Log::Warning(
                "Authored call passed an argument of the wrong kind or out of its range; the call is "
                "skipped");
            return;
        }
        (static_cast<T&>(c).*method)(value);
    };
}

}  // namespace platform
