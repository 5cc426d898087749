#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/CurrencyTypes.h"
#include "core/SoundType.h"
#include "menus/VirtualItem.h"
#include "platform/object/CallbackList.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"

namespace VantrelInteractive::Tavrik {

/// The coin store: a panel of items, each bought with saved coins after a native confirmation dialog.
/// Kept across scene loads; a second copy destroys itself.
class TVK_StoreManager final : public platform::Component {
public:
    static TVK_StoreManager* Instance();
    /// Called with the item's `Identifier` once its price is paid and the progress saved: the store keeps
    /// no inventory, the game that joins this list gives the item its meaning.
    static platform::CallbackList<const std::string&>& OnItemPurchased();

    std::vector<VirtualItem> VirtualItems;
    platform::Ref<platform::GameObject> StorePanel;
    /// Shows the saved coin balance.
    platform::Ref<platform::Text> Coins;
    /// The item awaiting confirmation: its index, identifier (empty when none) and currency.
    std::int32_t tempID = 0;
    std::string tempIdentifer;
    CurrencyTypes tempCurrency = CurrencyTypes::Coins;

    template <class V>
    void Fields(V& v) {
        v("VirtualItems", VirtualItems);
        v("StorePanel", StorePanel);
        v("Coins", Coins);
    }

    void Awake() override;

    /// Shows the panel; with `StopTime` the game slows to the project's pause time scale.
    void OpenStore(bool StopTime);
    /// Hides the panel and restores the project's default time scale.
    void CloseStore();
    void QueuePurchaseVirtualItem(std::int32_t id);
    /// Only coins can pay, and only up to the saved balance.
    bool CurrencyCheck(std::int32_t amount, CurrencyTypes currency) const;
    void ShowItemPurchasePrompt(const std::string& itemName, std::int32_t itemPrice,
                                const std::string& identifier, CurrencyTypes currency);
    /// The confirmation dialog's answer, by the pressed button's label.
    void ConfirmItemPurchase(const std::string& buttonPressed);
    void PurchaseVirtualItem();
    void UpdateCoins();

private:
    void InitializeStore();
    void FillButton(std::size_t index);
    static void PlaySound(SoundType sound);
};

}  // namespace VantrelInteractive::Tavrik
