#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

/// One member of an enumeration's name table. A table is a constexpr function found by argument-dependent
/// lookup: `constexpr auto EnumNames(Scenes) { return std::array{EnumEntry{Scenes::SplashScreen,
/// "SplashScreen"}, ...}; }`
template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

// Lets `EnumEntry{Scenes::MainMenu, "MainMenu"}` name its enumeration on compilers without class template
// argument deduction for aggregates (clang before 17, the phones' compiler).
template <class E>
EnumEntry(E, const char*) -> EnumEntry<E>;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    EnumNames(e);
};

/// The member's name; a value outside the table prints as its number.
template <NamedEnum E>
std::string EnumName(E value) {
    for (const auto& entry : EnumNames(E{})) {
        if (entry.value == value) return std::string(entry.name);
    }
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

/// The member whose value is `number`, or none: a number outside the table names no member.
template <NamedEnum E>
std::optional<E> EnumFromNumber(std::int64_t number) {
    for (const auto& entry : EnumNames(E{})) {
        if (static_cast<std::int64_t>(entry.value) == number) return entry.value;
    }
    return std::nullopt;
}

/// The member with exactly this name, or none.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& entry : EnumNames(E{})) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

}  // namespace platform
