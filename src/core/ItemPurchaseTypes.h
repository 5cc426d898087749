/*
 * Defines the unlock kinds with fixed numeric values and a compile-time table of their names.
 */
#pragma once

#include <array>
#include <cstdint>

#include "platform/object/EnumNames.h"

namespace VantrelInteractive::Tavrik {

/// How a player character is unlocked.
enum class ItemPurchaseTypes : std::int32_t {
    None = 0,
    LevelBased = 1,
    VirtualItem = 2,
    CurrencyItem = 3,
    // A value of its own, not a combination of flags: 2 | 3 is 3, so compare for equality rather
    // than testing bits.
    VirtualOrCurrencyItem = 4,
};

constexpr auto EnumNames(ItemPurchaseTypes) {
    using E = platform::EnumEntry<ItemPurchaseTypes>;
    return std::array{E{ItemPurchaseTypes::None, "None"}, E{ItemPurchaseTypes::LevelBased, "LevelBased"},
                      E{ItemPurchaseTypes::VirtualItem, "VirtualItem"},
                      E{ItemPurchaseTypes::CurrencyItem, "CurrencyItem"},
                      E{ItemPurchaseTypes::VirtualOrCurrencyItem, "VirtualOrCurrencyItem"}};
}

}  // namespace VantrelInteractive::Tavrik
