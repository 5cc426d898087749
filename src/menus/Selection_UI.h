/*
 * Groups the references to the player selection's widgets in one plain struct, which has no
 * behaviour beyond listing them for a visitor. Each reference starts unset and is filled from
 * outside, so code using a widget should test it first.
 */
#pragma once

#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace VantrelInteractive::Tavrik::PlayerSelection {

/// The player selection's widgets.
struct Selection_UI {
    platform::Ref<platform::Text> PlayerName;
    platform::Ref<platform::Text> PlayerInfoText;
    platform::Ref<platform::GameObject> PlayerInfoObject;
    platform::Ref<platform::Text> CoinsAmount;
    platform::Ref<platform::Button> PurchaseButton_Virtual;
    platform::Ref<platform::Text> PurchaseAmount_Virtual;
    /// One bar per attribute; its fill shows the percentage.
    std::vector<platform::Ref<platform::UiImage>> AtrributeFillBars;
    platform::Ref<platform::Button> PlayLevel;
    platform::Ref<platform::Button> NextPlayer;
    platform::Ref<platform::Button> PreviousPlayer;

    // Hands the visitor each member itself, not a copy, so the same list can serve for reading and
    // for filling. A new widget has to be added here too, or a visitor will never see it.
    template <class V>
    void Fields(V& v) {
        v("PlayerName", PlayerName);
        v("PlayerInfoText", PlayerInfoText);
        v("PlayerInfoObject", PlayerInfoObject);
        v("CoinsAmount", CoinsAmount);
        v("PurchaseButton_Virtual", PurchaseButton_Virtual);
        v("PurchaseAmount_Virtual", PurchaseAmount_Virtual);
        // The string must keep exactly this spelling to match data stored under it.
        v("AtrributeFillBars", AtrributeFillBars);
        v("PlayLevel", PlayLevel);
        v("NextPlayer", NextPlayer);
        v("PreviousPlayer", PreviousPlayer);
    }
};

}  // namespace VantrelInteractive::Tavrik::PlayerSelection
