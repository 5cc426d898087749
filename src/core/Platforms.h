/*
 * An enum of four stores with a compile-time table of their names.
 */
#pragma once

#include <array>
#include <cstdint>

#include "platform/object/EnumNames.h"

namespace VantrelInteractive::Shared {

/// The store the build targets.
enum class Platforms : std::int32_t {
    Google = 0,
    Apple = 1,
    Amazon = 2,
    UDP = 3,
};

// The entry count is deduced, so an enumerator added above without a name here causes no compile
// error.
constexpr auto EnumNames(Platforms) {
    using E = platform::EnumEntry<Platforms>;
    return std::array{E{Platforms::Google, "Google"}, E{Platforms::Apple, "Apple"},
                      E{Platforms::Amazon, "Amazon"}, E{Platforms::UDP, "UDP"}};
}

}  // namespace VantrelInteractive::Shared
