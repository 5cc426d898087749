#pragma once

#include <array>
#include <cstdint>

#include "platform/object/EnumNames.h"

namespace VantrelInteractive::Tavrik {

/// Kinds of level reward: coins are stored, other rewards only shown.
enum class CurrencyTypes : std::int32_t {
    Coins = 0,
    Other = 1,
};

constexpr auto EnumNames(CurrencyTypes) {
    using E = platform::EnumEntry<CurrencyTypes>;
    return std::array{E{CurrencyTypes::Coins, "Coins"}, E{CurrencyTypes::Other, "Other"}};
}

}  // namespace VantrelInteractive::Tavrik
