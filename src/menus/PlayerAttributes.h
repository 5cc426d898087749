#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ItemPurchaseTypes.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace VantrelInteractive::Tavrik::PlayerSelection {

/// One character of the selection, in paging order.
struct PlayerAttributes {
    std::string PlayerName;
    /// The character's model; only the shown character's is active.
    platform::Ref<platform::GameObject> PlayerObject;
    /// How to unlock it, shown while it is locked.
    std::string PlayerInfo;
    /// Percentages (0–100), one per attribute bar.
    std::vector<std::int32_t> Attributes;
    ItemPurchaseTypes PurchaseType = ItemPurchaseTypes::None;
    std::int32_t VirtualItemPrice = 0;
    std::int32_t LevelRequired = 0;

    template <class V>
    void Fields(V& v) {
        v("PlayerName", PlayerName);
        v("PlayerObject", PlayerObject);
        v("PlayerInfo", PlayerInfo);
        v("Attributes", Attributes);
        v("PurchaseType", PurchaseType);
        v("VirtualItemPrice", VirtualItemPrice);
        v("LevelRequired", LevelRequired);
    }
};

}  // namespace VantrelInteractive::Tavrik::PlayerSelection
