/*
 * Keeps a count per store item in the preferences. Purchases reach Add through the event JoinStore
 * listens to, Take spends, and a progress reset runs Clear.
 */
#include "gameplay/shooter/StoreInventory.h"

#include "core/TVK_SaveSystem.h"
#include "menus/TVK_StoreManager.h"
#include "platform/log/Log.h"
#include "platform/storage/Prefs.h"

namespace Ricochet {

using platform::Prefs;
using VantrelInteractive::Tavrik::TVK_SaveSystem;
using VantrelInteractive::Tavrik::TVK_StoreManager;

void StoreInventory::JoinStore() {
    auto& purchases = TVK_StoreManager::OnItemPurchased();
    purchases.Remove(&purchases);  // joined once, however often asked
    // The event's own address serves as the listener's key, so the Remove above finds exactly this
    // listener.
    purchases.Add(&TVK_StoreManager::OnItemPurchased(), [](const std::string& item) { Add(item); });
    // Bought with the coins a reset takes away, the items go with them.
    auto& resets = TVK_SaveSystem::OnProgressReset();
    resets.Remove(&resets);
    resets.Add(&resets, [] { Clear(); });
}

void StoreInventory::Clear() {
    // A new item constant must join this list, or its count outlives a reset.
    for (const std::string_view item : {kTimeBonus, kShield, kReviveToken}) Prefs::DeleteKey(Key(item));
}

int StoreInventory::Count(std::string_view item) {
    return Prefs::GetInt(Key(item), 0);
}

bool StoreInventory::Add(std::string_view item) {
    if (Prefs::SetInt(Key(item), Count(item) + 1)) return true;
    platform::Log::Error("StoreInventory: '" + std::string(item) +
                         "' could not be saved; it lasts this run only");
    return false;
}

bool StoreInventory::Take(std::string_view item) {
    const int left = Count(item);
    if (left <= 0) return false;
    Prefs::SetInt(Key(item), left - 1);
    return true;
}

// 'shield' is kept under 'Inventory.shield'; another prefix would lose sight of counts already
// saved.
std::string StoreInventory::Key(std::string_view item) {
    return "Inventory." + std::string(item);
}

}  // namespace Ricochet
