#pragma once

#include <string>

#include "core/GameMode.h"
#include "core/PlacementNames.h"
#include "core/Scenes.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace VantrelInteractive::Tavrik {

/// The hub after the splash: the two game modes, sharing, the settings and exit panels, the consent
/// dialogue, rating, the publisher's other games and social pages, and erasing the progress. The first
/// arrival after the start shows no placement ad, so a new player meets the menu before any ad.
class TVK_MainMenu final : public platform::Component {
public:
    /// The level mode's target; the scene sets the real one.
    Scenes NextScene = Scenes::MainMenu;
    bool EnableLoadingScreen = false;
    Scenes SurvivalModeScene = Scenes::GamePlay;
    std::string ShareMessage;
    Shared::PlacementNames PlacementName = Shared::PlacementNames::MainMenu;
    platform::Ref<platform::GameObject> SettingsScreen;
    platform::Ref<platform::GameObject> ExitScreen;
    /// Set by the first mode press; later ones do nothing.
    bool StartLoadNextScene = false;
    Scenes CurrentScene = Scenes::MainMenu;

    template <class V>
    void Fields(V& v) {
        v("NextScene", NextScene);
        v("EnableLoadingScreen", EnableLoadingScreen);
        v("SurvivalModeScene", SurvivalModeScene);
        v("ShareMessage", ShareMessage);
        v("PlacementName", PlacementName);
        v("SettingsScreen", SettingsScreen);
        v("ExitScreen", ExitScreen);
    }

    void Awake() override;
    void Start() override;

    void PlayLevelsMode();
    void PlaySurvivalMode();
    void ShareGame();
    void OpenSettingsScreen();
    void CloseSettingsScreen();
    void OpenExitScreen();
    void CloseExitScreen();
    void ExitGame();
    void PrivacyDialogue();
    void OpenMoreGames();
    void RateGame();
    void Facebook();
    void Instagram();
    void Youtube();
    void ResetGame();
    /// The reset button: asks first, as Exit and every purchase do, then resets and says so.
    void AskResetGame();
    /// Opens the kept coin store; a button cannot name it, as the store that lives on may have come
    /// from an earlier visit of the menu.
    void OpenStore();

    /// What the share sheet shares: the product, its store and `ShareMessage`.
    std::string ShareText() const;

private:
    void OnGameInitialized();
    void ShowArrivalAds();
    void StartMode(GameMode mode);
    static void ShowPanel(platform::GameObject* panel, bool show);
};

}  // namespace VantrelInteractive::Tavrik
