#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/PlacementNames.h"
#include "core/Scenes.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace VantrelInteractive::Tavrik {

/// The level grid: every button under `LevelsPanel` is a level, in hierarchy order; levels beyond the
/// saved progress (when the project locks levels) and beyond the playable ones are locked. Pressing a
/// button makes it the game manager's current level; "Next" goes on to play it, "Back" returns.
class TVK_LevelSelection final : public platform::Component {
public:
    Scenes PreviousScene = Scenes::MainMenu;
    Scenes NextScene = Scenes::GamePlay;
    bool EnableLoadingScreen = true;
    /// The highlight frame's margin around the selected button, in canvas units on each side.
    float HighlightOffset = 0.0f;
    bool EnableDynamicLabels = true;
    bool EnableLevelInfo = false;
    /// One description per level, index = level − 1.
    std::vector<std::string> LevelInfo;
    Shared::PlacementNames PlacementName = Shared::PlacementNames::LevelSelection;
    platform::Ref<platform::GameObject> LevelsPanel;
    platform::Ref<platform::GameObject> HighlightState;
    platform::Ref<platform::GameObject> InfoPanel;
    platform::Ref<platform::Text> InfoText;
    /// One marker per level button; only the selected level's is active.
    std::vector<platform::Ref<platform::GameObject>> highlighterBtn;

    /// Set by the first "Next" or "Back"; later presses do nothing.
    bool StartLoadNextScene = false;
    Scenes CurrentScene = Scenes::LevelSelection;
    std::vector<platform::Ref<platform::Button>> LevelButtons;

    template <class V>
    void Fields(V& v) {
        v("PreviousScene", PreviousScene);
        v("NextScene", NextScene);
        v("EnableLoadingScreen", EnableLoadingScreen);
        v("HighlightOffset", HighlightOffset);
        v("EnableDynamicLabels", EnableDynamicLabels);
        v("EnableLevelInfo", EnableLevelInfo);
        v("LevelInfo", LevelInfo);
        v("PlacementName", PlacementName);
        v("LevelsPanel", LevelsPanel);
        v("HighlightState", HighlightState);
        v("InfoPanel", InfoPanel);
        v("InfoText", InfoText);
        v("highlighterBtn", highlighterBtn);
    }

    void Awake() override;
    void Start() override;

    void SelectLevel(std::int32_t Level);
    void SwitchLevelState(std::int32_t Level);
    /// Shows only marker `current` (0-based).
    void ActiveButton(std::int32_t current);
    void NextButton();
    void BackButton();

private:
    void OnGameInitialized();
    void CollectButtons();
    void WireButton(std::int32_t level);
    bool Locked(std::size_t index) const;
    void Highlight(platform::Button& button);
};

}  // namespace VantrelInteractive::Tavrik
