/*
 * Lets the player page through characters, buy locked ones with coins and carry the choice into
 * the next scene. Once the game is initialized, the saved unlock flags are matched to the Players
 * list and the current character is drawn. The 0-based currentPlayer is the state shared by
 * paging, display and purchase, and ShowCurrentPlayer redraws the screen after it or the unlock
 * flags change. Unlock flags and coins live in SaveData and are written out through
 * TVK_SaveSystem.
 */
#include "menus/TVK_PlayerSelection.h"

#include <string>

#include "core/GameManager.h"
#include "core/SaveData.h"
#include "core/TVK_SaveSystem.h"
#include "menus/MenuSteps.h"
#include "menus/TVK_SFXController.h"
#include "platform/log/Log.h"
#include "platform/native/Alert.h"
#include "project/TVKSettings.h"

namespace VantrelInteractive::Tavrik {

using PlayerSelection::PlayerAttributes;

namespace {

// Like the two helpers below, accepts null, so a scene may leave out individual widgets.
void SetActive(platform::Component* widget, bool active) {
    if (widget) widget->gameObject()->SetActive(active);
}

void SetInteractable(platform::Button* button, bool interactable) {
    if (button) button->interactable = interactable;
}

void SetText(platform::Text* label, std::string text) {
    if (label) label->text = std::move(text);
}

}  // namespace

void TVK_PlayerSelection::Awake() {
    GameManager& game = GameManager::Instance();
    // Registered ahead of InitializeGame so that an event raised within that call still reaches
    // this screen.
    game.OnGameInitialized.Add(this, &TVK_PlayerSelection::OnGameInitialized);
    game.InitializeGame();
    MenuSteps::ShowScreenAds(PlacementName);
}

void TVK_PlayerSelection::Start() {
    MenuSteps::StartScreen(CurrentScene);
}

void TVK_PlayerSelection::OnGameInitialized() {
    GameManager::Instance().OnGameInitialized.Remove(this);
    CurrentScene = Scenes::PlayerSelection;
    ShowCoins();
    // Has to precede ShowCurrentPlayer: the lock state is read from the saved flags, and a
    // character without an entry counts as locked.
    PrepareSavedPlayers();
    ShowCurrentPlayer();
}

// A save from before a character was added keeps its flags and gains locked entries; the first
// character is always free to play on a fresh save.
void TVK_PlayerSelection::PrepareSavedPlayers() {
    // The list in this scene is the source of the player count; the settings are brought in line
    // with it.
    TVKSettings::SetTotalPlayers(static_cast<std::int32_t>(Players.size()));
    SaveData* progress = SaveData::Instance();
    if (!progress) return;
    std::vector<PlayerData>& saved = progress->PlayersData;
    // An empty save with three characters becomes unlocked, locked, locked; a save with two
    // entries and four characters gains two locked ones. A save longer than the list is not cut.
    if (saved.empty() && !Players.empty()) saved.emplace_back(true);
    while (saved.size() < Players.size()) saved.emplace_back(false);
    TVK_SaveSystem::SaveProgress();
}

// Answers for currentPlayer alone and ignores the project's lock setting, which ShowLockState
// adds. An index out of range or a missing save (for the two lockable types) counts as locked.
bool TVK_PlayerSelection::IsPlayerUnlocked() const {
    if (currentPlayer < 0 || static_cast<std::size_t>(currentPlayer) >= Players.size()) return false;
    const PlayerAttributes& player = Players[static_cast<std::size_t>(currentPlayer)];
    const SaveData* progress = SaveData::Instance();
    switch (player.PurchaseType) {
        case ItemPurchaseTypes::LevelBased:
            // Derived from the saved level at each call, so no flag is stored: a requirement of 5
            // opens once Level reaches 5.
            return progress && progress->Level >= player.LevelRequired;
        case ItemPurchaseTypes::VirtualItem:
            return progress && static_cast<std::size_t>(currentPlayer) < progress->PlayersData.size() &&
                   progress->PlayersData[static_cast<std::size_t>(currentPlayer)].isUnlocked;
        // Any other purchase type is free to play.
        default:
            return true;
    }
}

void TVK_PlayerSelection::ShowCurrentPlayer() {
    if (currentPlayer < 0 || static_cast<std::size_t>(currentPlayer) >= Players.size()) return;
    // Visits the whole list, so the previously shown character is switched off in the same pass.
    for (std::size_t i = 0; i < Players.size(); ++i) {
        if (Players[i].PlayerObject)
            Players[i].PlayerObject->SetActive(i == static_cast<std::size_t>(currentPlayer));
    }
    const PlayerAttributes& player = Players[static_cast<std::size_t>(currentPlayer)];
    SetText(SelectionUI.PlayerName.Get(), player.PlayerName);
    ShowAttributes(player);
    // Hidden first because ShowLockState returns early for a playable character and only ever
    // turns this button on.
    SetActive(SelectionUI.PurchaseButton_Virtual.Get(), false);
    ShowLockState(player);
    ShowPaging();
}

void TVK_PlayerSelection::ShowAttributes(const PlayerAttributes& player) {
    std::vector<platform::Ref<platform::UiImage>>& bars = SelectionUI.AtrributeFillBars;
    // The two lists are paired by index, so on a size mismatch the bars are left as they were and
    // an error is logged.
    if (bars.size() != player.Attributes.size()) {
        platform::Log::Error("Quanitity of UI attribute fillbars and Player # " +
                             std::to_string(currentPlayer + 1) + " atrributes do not match !");
        return;
    }
    for (std::size_t i = 0; i < bars.size(); ++i) {
        // Attributes are percentages: 75 fills the bar to 0.75. The cast comes before the
        // division, so an integer value keeps its fraction.
        if (bars[i]) bars[i]->fillAmount = static_cast<float>(player.Attributes[i]) / 100.0f;
    }
}

// The unlock hint belongs to a locked character only: paging on to a playable one hides it again.
void TVK_PlayerSelection::ShowLockState(const PlayerAttributes& player) {
    // With player locking off in the settings, each character is playable whatever its purchase
    // type.
    const bool locked = TVKSettings::GetLockPlayers() && !IsPlayerUnlocked();
    if (SelectionUI.PlayerInfoObject) SelectionUI.PlayerInfoObject->SetActive(locked);
    SetInteractable(SelectionUI.PlayLevel.Get(), !locked);
    if (!locked) return;
    SetText(SelectionUI.PlayerInfoText.Get(), player.PlayerInfo);
    // Characters locked for another reason, such as a required level, show the hint but offer no
    // purchase.
    if (player.PurchaseType != ItemPurchaseTypes::VirtualItem) return;
    SetActive(SelectionUI.PurchaseButton_Virtual.Get(), true);
    SetText(SelectionUI.PurchaseAmount_Virtual.Get(), std::to_string(player.VirtualItemPrice));
}

// With three characters, index 0 disables Previous and index 2 disables Next.
void TVK_PlayerSelection::ShowPaging() {
    SetInteractable(SelectionUI.PreviousPlayer.Get(), currentPlayer > 0);
    SetInteractable(SelectionUI.NextPlayer.Get(),
                    currentPlayer < static_cast<std::int32_t>(Players.size()) - 1);
}

void TVK_PlayerSelection::ShowCoins() {
    const SaveData* progress = SaveData::Instance();
    // Without a save the display shows 0 coins.
    SetText(SelectionUI.CoinsAmount.Get(), std::to_string(progress ? progress->Coins : 0));
}

void TVK_PlayerSelection::SelectPrevious() {
    Page(-1);
}

void TVK_PlayerSelection::SelectNext() {
    Page(+1);
}

// The click sounds even at either end of the list; the index then stays put, as paging does not
// wrap around.
void TVK_PlayerSelection::Page(std::int32_t step) {
    MenuSteps::PlayButtonSound();
    const std::int32_t next = currentPlayer + step;
    // The size is cast to a signed type so that the comparison with a possibly negative index is
    // done in signed arithmetic.
    if (next < 0 || next >= static_cast<std::int32_t>(Players.size())) return;
    currentPlayer = next;
    ShowCurrentPlayer();
}

void TVK_PlayerSelection::PurchasePlayer(ItemPurchaseTypes purchaseType) {
    // Stopping for an unlocked character keeps a repeated press from charging twice.
    if (purchaseType != ItemPurchaseTypes::VirtualItem || IsPlayerUnlocked()) return;
    // Still needed after the unlock test, because IsPlayerUnlocked also returns false for an index
    // out of range.
    if (currentPlayer < 0 || static_cast<std::size_t>(currentPlayer) >= Players.size()) return;
    BuyWithCoins(Players[static_cast<std::size_t>(currentPlayer)]);
    // Saving and redrawing follow a refused purchase too, which then simply shows the same state
    // again.
    TVK_SaveSystem::SaveProgress();
    ShowCoins();
    ShowCurrentPlayer();
}

// Changes the save data in memory only; PurchasePlayer writes it out afterwards.
void TVK_PlayerSelection::BuyWithCoins(const PlayerAttributes& player) {
    SaveData* progress = SaveData::Instance();
    if (!progress) return;
    // An exact amount is enough: with a price of 300, 300 coins buy the character and leave 0,
    // while 299 are refused with nothing changed.
    if (progress->Coins < player.VirtualItemPrice) {
        platform::Alert::Show(
            "Purchase Failed",
            " You need " + std::to_string(player.VirtualItemPrice) + " coins to buy this item.", "Ok");
        return;
    }
    const auto index = static_cast<std::size_t>(currentPlayer);
    // Makes room before any coins are taken, so the write to the flag below can't go past the end
    // of the list.
    if (progress->PlayersData.size() <= index) progress->PlayersData.resize(index + 1);
    progress->Coins -= player.VirtualItemPrice;
    progress->PlayersData[index].isUnlocked = true;
    if (TVK_SFXController* sounds = TVK_SFXController::Available())
        sounds->PlaySingleSFX(SoundType::VirtualItemPurchased);
    platform::Alert::Show("Player Unlocked", " You have unlocked " + player.PlayerName + ".", "Ok");
}

void TVK_PlayerSelection::NextButton() {
    if (StartLoadNextScene) return;
    MenuSteps::PlayButtonSound();
    StartLoadNextScene = true;
    GameManager& game = GameManager::Instance();
    // The game manager counts players from 1, so index 2 is stored as player 3.
    game.CurrentPlayer = currentPlayer + 1;
    game.SessionStartScene = CurrentScene;
    MenuSteps::GoTo(NextScene, EnableLoadingScreen);
}

void TVK_PlayerSelection::BackButton() {
    if (StartLoadNextScene) return;
    MenuSteps::PlayButtonSound();
    StartLoadNextScene = true;
    // Only the level mode returns to PreviousScene; other modes go straight to the main menu.
    MenuSteps::GoTo(
        GameManager::Instance().CurrentGameMode == GameMode::LevelMode ? PreviousScene : Scenes::MainMenu,
        false);
}

}  // namespace VantrelInteractive::Tavrik
