#pragma once

#include <array>
#include <cstdint>

#include "platform/object/EnumNames.h"

namespace VantrelInteractive::Coinvale {

/// The networks that may serve a native-ad placement.
enum class NativeAdvertType : std::int32_t {
    NONE = 0,
    FACEBOOKNATIVEAD = 1,
};

constexpr auto EnumNames(NativeAdvertType) {
    using E = platform::EnumEntry<NativeAdvertType>;
    return std::array{E{NativeAdvertType::NONE, "NONE"},
                      E{NativeAdvertType::FACEBOOKNATIVEAD, "FACEBOOKNATIVEAD"}};
}

}  // namespace VantrelInteractive::Coinvale
