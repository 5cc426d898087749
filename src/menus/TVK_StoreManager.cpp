/*
 * Sells the listed items for saved coins. Awake claims the kept slot, fills the item buttons and
 * ties each one to its index. A click then runs through a fixed chain: the index and balance are
 * checked, the choice is stored in the temp fields, a dialog asks for confirmation, and its answer
 * either clears the choice or pays for it. Payment changes the saved progress, saves it and then
 * tells the purchase listeners. The temp fields are the only link between the click and the
 * answer.
 */
#include "menus/TVK_StoreManager.h"

#include "core/GameManager.h"
#include "core/KeptInstance.h"
#include "core/ProcessState.h"
#include "core/SaveData.h"
#include "core/TVK_SaveSystem.h"
#include "menus/TVK_SFXController.h"
#include "platform/log/Log.h"
#include "platform/native/Alert.h"
#include "platform/object/EnumNames.h"
#include "platform/object/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/UiImage.h"
#include "project/TVKSettings.h"

namespace VantrelInteractive::Tavrik {

using platform::Alert;
using platform::Log;

namespace {

constexpr float kFirstCoinRefresh = 2.0f;

// ProcessState is looked up by type, so this wrapper gives the purchase listeners an entry of
// their own.
struct PurchaseListeners {
    platform::CallbackList<const std::string&> list;
};

// Gives null when the child or its component is missing, so callers can leave out that part of the
// button.
template <class T>
T* ChildComponent(platform::Button& button, std::string_view child) {
    platform::Transform* found = button.transform().Find(child);
    return found ? found->gameObject()->GetComponent<T>() : nullptr;
}

// Missing saved data counts as a balance of 0.
std::int32_t SavedCoins() {
    const SaveData* progress = SaveData::Instance();
    return progress ? progress->Coins : 0;
}

}  // namespace

TVK_StoreManager* TVK_StoreManager::Instance() {
    return KeptInstance<TVK_StoreManager>::Get();
}

platform::CallbackList<const std::string&>& TVK_StoreManager::OnItemPurchased() {
    return ProcessState<PurchaseListeners>().list;
}

void TVK_StoreManager::Awake() {
    // A rejected copy must stop here, or it would add its own click listeners to its buttons.
    if (!KeptInstance<TVK_StoreManager>::Claim(*this)) return;
    InitializeStore();
    Invoke(&TVK_StoreManager::UpdateCoins, kFirstCoinRefresh);
}

void TVK_StoreManager::InitializeStore() {
    if (StorePanel) StorePanel->SetActive(false);
    for (std::size_t i = 0; i < VirtualItems.size(); ++i) FillButton(i);
}

// The index is captured in the click listener and later used as the item's id, so VirtualItems
// must keep its order once the buttons are filled.
void TVK_StoreManager::FillButton(std::size_t index) {
    const VirtualItem& item = VirtualItems[index];
    platform::Button* button = item.ItemButton.Get();
    if (!button) {
        Log::Warning("TVK_StoreManager: item '" + item.Name + "' has no ItemButton");
        return;
    }
    if (auto* label = ChildComponent<platform::Text>(*button, "Name")) label->text = item.Name;
    if (auto* price = ChildComponent<platform::Text>(*button, "Price"))
        price->text = std::to_string(item.Price);
    if (auto* icon = ChildComponent<platform::UiImage>(*button, "Icon")) icon->sprite = item.Icon;
    // The store is kept for the run, but a button can outlive it in a scene of its own.
    button->onClick.AddListener(
        [store = platform::Ref<TVK_StoreManager>(this), id = static_cast<std::int32_t>(index)] {
            if (store) store->QueuePurchaseVirtualItem(id);
        });
}

void TVK_StoreManager::OpenStore(bool StopTime) {
    UpdateCoins();
    if (StorePanel) StorePanel->SetActive(true);
    PlaySound(SoundType::ButtonPressed);
    if (StopTime) platform::Time::SetTimeScale(TVKSettings::GetPauseTimeScale());
}

void TVK_StoreManager::CloseStore() {
    UpdateCoins();
    if (StorePanel) StorePanel->SetActive(false);
    platform::Time::SetTimeScale(TVKSettings::GetDefaultTimeScale());
    PlaySound(SoundType::ButtonPressed);
}

void TVK_StoreManager::QueuePurchaseVirtualItem(std::int32_t id) {
    if (id < 0 || static_cast<std::size_t>(id) >= VirtualItems.size()) {
        Log::Error("TVK_StoreManager: there is no item " + std::to_string(id));
        return;
    }
    const VirtualItem& item = VirtualItems[static_cast<std::size_t>(id)];
    // A price equal to the balance passes: with 80 coins an item at 80 can be bought, while one at
    // 81 ends here and leaves the temp fields unchanged.
    if (!CurrencyCheck(item.Price, item.Currency)) {
        Alert::Show("Purchase Failed", " You don't have enough " + platform::EnumName(item.Currency) + ".",
                    "Ok");
        return;
    }
    // Stored only after the checks; the prompt adds the identifier and currency that complete the
    // pending choice.
    tempID = id;
    ShowItemPurchasePrompt(item.Name, item.Price, item.Identifier, item.Currency);
}

bool TVK_StoreManager::CurrencyCheck(std::int32_t amount, CurrencyTypes currency) const {
    return currency == CurrencyTypes::Coins && amount <= SavedCoins();
}

void TVK_StoreManager::ShowItemPurchasePrompt(const std::string& itemName, std::int32_t itemPrice,
                                              const std::string& identifier, CurrencyTypes currency) {
    tempIdentifer = identifier;
    tempCurrency = currency;
    Alert::Show("Confirm your purchase",
                "Do you want to buy " + itemName + " for " + std::to_string(itemPrice) + " " +
                    platform::EnumName(currency) + "?",
                std::vector<std::string>{"Purchase", "Cancel"},
                [store = platform::Ref<TVK_StoreManager>(this)](const std::string& pressed) {
                    // The store may be gone by the time the dialog is answered, so the reference
                    // is tested first.
                    if (store) store->ConfirmItemPurchase(pressed);
                });
}

void TVK_StoreManager::ConfirmItemPurchase(const std::string& buttonPressed) {
    // The answer is matched by text, so these strings must stay equal to the labels passed to the
    // dialog. Any other answer leaves the pending choice as it is.
    if (buttonPressed == "Purchase") {
        PurchaseVirtualItem();
    } else if (buttonPressed == "Cancel") {
        tempID = 0;
        // The empty identifier is what marks the choice as cancelled, since a tempID of 0 is also
        // the index of the first item.
        tempIdentifer.clear();
    }
}

void TVK_StoreManager::PurchaseVirtualItem() {
    // An item therefore needs a non-empty Identifier to be sold.
    if (tempIdentifer.empty()) return;
    // Checked again because the list may have changed while the dialog was open.
    if (tempID < 0 || static_cast<std::size_t>(tempID) >= VirtualItems.size()) {
        Log::Error("TVK_StoreManager: the item awaiting purchase, " + std::to_string(tempID) + ", is gone");
        return;
    }
    const VirtualItem& item = VirtualItems[static_cast<std::size_t>(tempID)];
    SaveData* progress = SaveData::Instance();
    if (tempCurrency == CurrencyTypes::Coins && progress) progress->Coins -= item.Price;
    if (tempIdentifer == "onehundred_bullets") Log::Info("One Hundred Bullets");
    PlaySound(SoundType::VirtualItemPurchased);
    // Saving comes after the deduction, so the new balance is stored, and before the listeners, so
    // progress that they change is not covered by this call.
    TVK_SaveSystem::SaveProgress();
    OnItemPurchased().Invoke(tempIdentifer);
    Alert::Show("Item Purchased", item.Name + " Added to Your Inventory !", "Ok");
    // Refreshed after the listeners, so the label also shows coins that one of them added.
    UpdateCoins();
}

void TVK_StoreManager::UpdateCoins() {
    if (Coins) Coins->text = std::to_string(SavedCoins());
}

void TVK_StoreManager::PlaySound(SoundType sound) {
    if (TVK_SFXController* sounds = TVK_SFXController::Available()) sounds->PlaySingleSFX(sound);
}

}  // namespace VantrelInteractive::Tavrik
