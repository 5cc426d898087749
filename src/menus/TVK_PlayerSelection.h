#pragma once

#include <cstdint>
#include <vector>

#include "core/ItemPurchaseTypes.h"
#include "core/PlacementNames.h"
#include "core/Scenes.h"
#include "menus/PlayerAttributes.h"
#include "menus/Selection_UI.h"
#include "platform/object/Component.h"

namespace VantrelInteractive::Tavrik {

/// Pages through the characters, shows each one's model, name and attribute bars, and decides whether
/// it may be played: free, unlocked by a level, or bought with coins. "Play" hands the character to the
/// game manager; "Back" returns to the level selection, or to the main menu in survival mode.
class TVK_PlayerSelection final : public platform::Component {
public:
    Scenes PreviousScene = Scenes::LevelSelection;
    Scenes NextScene = Scenes::GamePlay;
    bool EnableLoadingScreen = true;
    Shared::PlacementNames PlacementName = Shared::PlacementNames::PlayerSelection;
    PlayerSelection::Selection_UI SelectionUI;
    std::vector<PlayerSelection::PlayerAttributes> Players;
    /// The shown character, 0-based.
    std::int32_t currentPlayer = 0;
    /// Set by the first "Play" or "Back"; later presses do nothing.
    bool StartLoadNextScene = false;
    Scenes CurrentScene = Scenes::PlayerSelection;

    template <class V>
    void Fields(V& v) {
        v("PreviousScene", PreviousScene);
        v("NextScene", NextScene);
        v("EnableLoadingScreen", EnableLoadingScreen);
        v("PlacementName", PlacementName);
        v("SelectionUI", SelectionUI);
        v("Players", Players);
    }

    void Awake() override;
    void Start() override;

    void SelectPrevious();
    void SelectNext();
    void PurchasePlayer(ItemPurchaseTypes purchaseType);
    void NextButton();
    void BackButton();

    /// Whether the shown character may be played, by its unlock type and the saved progress.
    bool IsPlayerUnlocked() const;

private:
    void OnGameInitialized();
    void PrepareSavedPlayers();
    void ShowCurrentPlayer();
    void ShowAttributes(const PlayerSelection::PlayerAttributes& player);
    void ShowLockState(const PlayerSelection::PlayerAttributes& player);
    void ShowPaging();
    void ShowCoins();
    void Page(std::int32_t step);
    void BuyWithCoins(const PlayerSelection::PlayerAttributes& player);
};

}  // namespace VantrelInteractive::Tavrik
