/*
 * Defines the brands with fixed numeric values and a compile-time table of their names.
 */
#pragma once

#include <array>
#include <cstdint>

#include "platform/object/EnumNames.h"

namespace VantrelInteractive::Shared {

/// The publishing brand of the project.
enum class Brands : std::int32_t {
    // Zero is a real brand, so a value-initialised `Brands` reads as this one, not as unset.
    Tundravox = 0,
    Pebblequay = 1,
    Sorrelgrid = 2,
    Ivorystep = 3,
};

constexpr auto EnumNames(Brands) {
    using E = platform::EnumEntry<Brands>;
    return std::array{E{Brands::Tundravox, "Tundravox"}, E{Brands::Pebblequay, "Pebblequay"},
                      E{Brands::Sorrelgrid, "Sorrelgrid"}, E{Brands::Ivorystep, "Ivorystep"}};
}

}  // namespace VantrelInteractive::Shared
