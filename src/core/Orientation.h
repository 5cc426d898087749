/*
 * A two-value enum with its text names, whose fixed numbers begin at zero.
 */
#pragma once

#include <array>
#include <cstdint>

#include "platform/object/EnumNames.h"

namespace VantrelInteractive::Shared {

enum class Orientation : std::int32_t {
    Landscape = 0,
    Portrait = 1,
};

// The unnamed argument serves only to select this overload by type.
constexpr auto EnumNames(Orientation) {
    using E = platform::EnumEntry<Orientation>;
    return std::array{E{Orientation::Landscape, "Landscape"}, E{Orientation::Portrait, "Portrait"}};
}

}  // namespace VantrelInteractive::Shared
