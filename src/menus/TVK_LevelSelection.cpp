/*
 * Turns the buttons found under a panel into a numbered level picker and records the choice in the
 * game manager. Awake subscribes to the initialized event, and its handler collects the buttons,
 * wires them and makes the first selection. From then on a press goes through SelectLevel, which
 * stores the level and its text, and then SwitchLevelState, which redraws locks, marker and frame.
 * Levels are 1-based while LevelButtons, LevelInfo and highlighterBtn are 0-based, so conversions
 * by one run through the code.
 */
#include "menus/TVK_LevelSelection.h"

#include <algorithm>
#include <charconv>

#include "ads/AdsManager.h"
#include "core/GameManager.h"
#include "core/SaveData.h"
#include "menus/MenuSteps.h"
#include "menus/TVK_SFXController.h"
#include "platform/object/EnumNames.h"
#include "platform/object/Transform.h"
#include "platform/ui/RectTransform.h"
#include "project/SharedUtils.h"
#include "project/TVKSettings.h"

namespace VantrelInteractive::Tavrik {

using Coinvale::AdsManager;
using platform::Button;
using platform::Ref;

namespace {

// Falls back to level 1 when there is no save, which keeps the first button open even with level
// locking on.
std::int32_t SavedLevel() {
    const SaveData* progress = SaveData::Instance();
    return progress ? progress->Level : 1;
}

// A button's name as a number; a name that is none sorts first.
std::int32_t NameNumber(const Button& button) {
    const std::string& name = button.gameObject()->name();
    // from_chars leaves the number untouched when it can't parse, so the initial 0 is the result
    // for a name without leading digits.
    std::int32_t number = 0;
    std::from_chars(name.data(), name.data() + name.size(), number);
    return number;
}

// Looks only at the button's first child; the result is null when there is no child or it carries
// no Text, so callers test it.
platform::Text* LabelOf(const Button& button) {
    platform::Transform* first = button.transform().GetChild(0);
    return first ? first->gameObject()->GetComponent<platform::Text>() : nullptr;
}

}  // namespace

void TVK_LevelSelection::Awake() {
    GameManager& game = GameManager::Instance();
    // Subscribed before InitializeGame, so an event raised during that call is not missed.
    game.OnGameInitialized.Add(this, &TVK_LevelSelection::OnGameInitialized);
    game.InitializeGame();
    if (const std::optional<AdPlacements> placement = TVKSettings::GetPlacementByName(PlacementName)) {
        AdsManager::ShowAds(*placement);
    } else {
        Shared::SharedUtils::ShowWarning_TVK("Placement not defined for " +
                                             platform::EnumName(PlacementName) + " in TVKSettings !");
    }
}

void TVK_LevelSelection::Start() {
    MenuSteps::StartScreen(CurrentScene);
}

void TVK_LevelSelection::OnGameInitialized() {
    // Unsubscribing first keeps the setup to a single run; a second one would append the buttons
    // to LevelButtons again and double their listeners.
    GameManager::Instance().OnGameInitialized.Remove(this);
    if (HighlightState) HighlightState->SetActive(false);
    if (InfoPanel) InfoPanel->SetActive(EnableLevelInfo);
    CollectButtons();
    for (std::int32_t level = 1; level <= static_cast<std::int32_t>(LevelButtons.size()); ++level)
        WireButton(level);
    // Wiring has selected each level in turn, so this last call decides the level the screen opens
    // with. With locking on, a saved level of 12 and 10 playable levels open level 10; with
    // locking off it is level 1.
    SelectLevel(TVKSettings::GetLockLevels() ? std::min(TVKSettings::GetPlayableLevels(), SavedLevel()) : 1);
}

void TVK_LevelSelection::CollectButtons() {
    if (!LevelsPanel) return;
    std::int32_t found = 0;
    for (Button* button : LevelsPanel->GetComponentsInChildren<Button>()) {
        // The counter is raised before use, so names start at "1" and the button named k ends up
        // at index k - 1, as WireButton expects.
        button->gameObject()->SetName(std::to_string(++found));
        LevelButtons.emplace_back(button);
    }
    // Compares numbers, not text, since as text "10" would come before "2".
    std::ranges::stable_sort(LevelButtons, {}, [](const Ref<Button>& b) { return NameNumber(*b); });
}

// Expects a 1-based level no greater than LevelButtons.size(); the index is not checked here.
void TVK_LevelSelection::WireButton(std::int32_t level) {
    Button& button = *LevelButtons[static_cast<std::size_t>(level - 1)];
    if (platform::Text* label = LabelOf(button)) {
        if (EnableDynamicLabels) label->text = std::to_string(level);
        label->SetEnabled(EnableDynamicLabels);
    }
    // The level is captured by value and the screen through a Ref that is tested on each press, so
    // a press after the screen is gone does nothing.
    button.onClick.AddListener([self = Ref<TVK_LevelSelection>(this), level] {
        if (self) self->SelectLevel(level);
    });
    if (TVK_SFXController::Available()) button.onClick.AddListener([] { MenuSteps::PlayButtonSound(); });
    SelectLevel(level);
}

// Stores the level without checking it against the locks; SwitchLevelState only decides how the
// buttons look.
void TVK_LevelSelection::SelectLevel(std::int32_t Level) {
    GameManager::Instance().CurrentLevel = Level;
    if (EnableLevelInfo) {
        // With too few descriptions the text is left as it was and a warning is logged; extra
        // descriptions are accepted.
        if (static_cast<std::int32_t>(LevelInfo.size()) < TVKSettings::GetPlayableLevels()) {
            Shared::SharedUtils::ShowWarning_TVK(
                "LevelInfo text string must be equal to the number of levels defined.");
        } else if (Level >= 1 && static_cast<std::size_t>(Level) <= LevelInfo.size() && InfoText) {
            InfoText->text = LevelInfo[static_cast<std::size_t>(Level - 1)];
        }
    }
    SwitchLevelState(Level);
}

// Takes a 0-based index, so index i stands for level i + 1. With a saved level of 3, indices 0 to
// 2 are open and index 3, level 4, is the first locked one.
bool TVK_LevelSelection::Locked(std::size_t index) const {
    const auto level = static_cast<std::int32_t>(index);
    return (TVKSettings::GetLockLevels() && level >= SavedLevel()) ||
           level >= TVKSettings::GetPlayableLevels();
}

void TVK_LevelSelection::SwitchLevelState(std::int32_t Level) {
    for (std::size_t i = 0; i < LevelButtons.size(); ++i) {
        Button* button = LevelButtons[i].Get();
        if (!button) continue;
        // The lock is tested before the selection, so a locked level gets neither marker nor frame
        // even when it is the one selected.
        if (Locked(i)) {
            button->interactable = false;
            if (platform::Text* label = LabelOf(*button)) label->SetEnabled(false);
        } else if (static_cast<std::int32_t>(i) + 1 == Level) {
            ActiveButton(Level - 1);
            Highlight(*button);
        } else {
            button->interactable = true;
        }
    }
}

// The frame is stretched over the button and grown by the offset on every side.
void TVK_LevelSelection::Highlight(Button& button) {
    if (!HighlightState) return;
    HighlightState->transform().SetParent(&button.transform(), false);
    if (auto* rect = HighlightState->GetComponent<platform::RectTransform>()) {
        rect->anchorMin = {0.0f, 0.0f};
        rect->anchorMax = {1.0f, 1.0f};
        rect->anchoredPosition = {0.0f, 0.0f};
        // Opposite sides share the size delta, hence the factor of two: an offset of 8 adds 16 to
        // the width, 8 on the left and 8 on the right.
        rect->sizeDelta = {2.0f * HighlightOffset, 2.0f * HighlightOffset};
    }
}

// Clears the markers first and then lights one, so an index outside the list leaves them dark.
void TVK_LevelSelection::ActiveButton(std::int32_t current) {
    for (Ref<platform::GameObject>& marker : highlighterBtn) {
        if (marker) marker->SetActive(false);
    }
    if (current >= 0 && static_cast<std::size_t>(current) < highlighterBtn.size() && highlighterBtn[current])
        highlighterBtn[static_cast<std::size_t>(current)]->SetActive(true);
}

void TVK_LevelSelection::NextButton() {
    if (StartLoadNextScene) return;
    // NextButton and BackButton share this flag, so whichever is pressed first wins and a second
    // scene change can't be started.
    StartLoadNextScene = true;
    GameManager& game = GameManager::Instance();
    game.SessionStartScene = CurrentScene;
    MenuSteps::PlayButtonSound();
    MenuSteps::GoTo(NextScene, EnableLoadingScreen);
}

void TVK_LevelSelection::BackButton() {
    if (StartLoadNextScene) return;
    MenuSteps::PlayButtonSound();
    StartLoadNextScene = true;
    MenuSteps::GoTo(PreviousScene, false);
}

}  // namespace VantrelInteractive::Tavrik
