#pragma once

#include <array>
#include <cstdint>

#include "platform/object/EnumNames.h"

namespace VantrelInteractive::Tavrik {

/// What the loading screen shows while the next scene loads.
enum class LoadingTypes : std::int32_t {
    Bar = 0,
    Icon = 1,
};

constexpr auto EnumNames(LoadingTypes) {
    using E = platform::EnumEntry<LoadingTypes>;
    return std::array{E{LoadingTypes::Bar, "Bar"}, E{LoadingTypes::Icon, "Icon"}};
}

}  // namespace VantrelInteractive::Tavrik
