#pragma once

#include <cstdint>
#include <string>

#include "core/CurrencyTypes.h"
#include "platform/object/Ref.h"
#include "platform/ui/Button.h"

namespace VantrelInteractive::Tavrik {

/// One item for sale in the coin store, authored in the scene.
struct VirtualItem {
    std::string Name;
    /// Not shown by the store; kept for the game's own use.
    std::string Description;
    std::string Identifier;
    CurrencyTypes Currency = CurrencyTypes::Coins;
    std::int32_t Price = 0;
    /// Resource path of the item's picture.
    std::string Icon;
    /// Its children "Name" and "Price" (texts) and "Icon" (an image) are filled when the store starts.
    platform::Ref<platform::Button> ItemButton;

    template <class V>
    void Fields(V& v) {
        v("Name", Name);
        v("Description", Description);
        v("Identifier", Identifier);
        v("Currency", Currency);
        v("Price", Price);
        v("Icon", Icon);
        v("ItemButton", ItemButton);
    }
};

}  // namespace VantrelInteractive::Tavrik
