// The gameplay screen's buttons: pause, settings and brief panels, and the three ways to leave the level.

#include "core/FadeSystem.h"
#include "core/GameManager.h"
#include "gameplay/controller/TVK_GameController.h"
#include "menus/TVK_SFXController.h"
#include "platform/object/EnumNames.h"
#include "platform/object/SceneManager.h"
#include "platform/time/Time.h"
#include "project/TVKSettings.h"

namespace VantrelInteractive::Tavrik {

using namespace GameController;

namespace {

// Without a FadeSystem instance no scene is loaded.
void FadeTo(const std::string& sceneName) {
    if (FadeSystem* fader = FadeSystem::Instance()) fader->LoadScene(sceneName);
}

}  // namespace

void TVK_GameController::ButtonPressedSFX() {
    if (auto* sound = TVK_SFXController::Available()) sound->PlaySingleSFX(SoundType::ButtonPressed);
}

// The GamePaused state makes GameTimer skip its ticks, so the count-down holds whatever pause time
// scale the settings give.
void TVK_GameController::PauseWith(const platform::Ref<platform::GameObject>& panel) {
    GameManager::Instance().CurrentGameState = GameState::GamePaused;
    SetActive(panel, true);
    if (auto* sound = TVK_SFXController::Available()) sound->PauseMusicLoop();
    platform::Time::SetTimeScale(TVKSettings::GetPauseTimeScale());
}

// The time scale is left to the callers, which restore it before they come here. GameResumed lets
// GameTimer count again.
void TVK_GameController::ResumeFrom(const platform::Ref<platform::GameObject>& panel) {
    GameManager::Instance().CurrentGameState = GameState::GameResumed;
    if (auto* sound = TVK_SFXController::Available()) sound->ResumMusicLoop();
    SetActive(panel, false);
}

void TVK_GameController::PauseGame() {
    ButtonPressedSFX();
    ShowPlacementAds(pausePlacement, "PauseScreen");
    ShowPauseBanner();
    PauseWith(Interface.PauseScreen);
}

void TVK_GameController::ResumeGame() {
    platform::Time::SetTimeScale(TVKSettings::GetDefaultTimeScale());
    ButtonPressedSFX();
    HideBanner();
    ResumeFrom(Interface.PauseScreen);
}

// Pauses as PauseGame does but asks for no ad or banner, so CloseSettings has no banner to hide.
void TVK_GameController::OpenSettings() {
    ButtonPressedSFX();
    PauseWith(Interface.SettingsScreen);
}

void TVK_GameController::CloseSettings() {
    platform::Time::SetTimeScale(TVKSettings::GetDefaultTimeScale());
    ButtonPressedSFX();
    ResumeFrom(Interface.SettingsScreen);
}

void TVK_GameController::HideLevelBrief() {
    platform::Time::SetTimeScale(TVKSettings::GetDefaultTimeScale());
    ButtonPressedSFX();
    GameManager::Instance().CurrentGameState = GameState::GameResumed;
    SetActive(Interface.LevelBrief, false);
}

// Callers must stop when this returns false: an earlier press already owns the scene change.
bool TVK_GameController::BeginNavigation() {
    if (StartLoadNextScene) return false;
    // Stopped before the time scale is restored, so an end routine still waiting can neither show
    // a late panel or ad nor set the pause scale again.
    StopAllCoroutines();
    platform::Time::SetTimeScale(TVKSettings::GetDefaultTimeScale());
    // The level's music ends with it: left paused, the menus the level returns to would stay silent, as
    // their loop counts as running.
    if (auto* sound = TVK_SFXController::Available()) sound->StopMusicLoop();
    ButtonPressedSFX();
    StartLoadNextScene = true;
    return true;
}

// With the loading screen on, the real target travels in NextSceneToLoad: for GamePlay the fade
// goes to LoadingScreen and GamePlay waits there. Enum names double as scene names.
void TVK_GameController::LoadTarget(Scenes target) {
    if (EnableLoadingScreen) {
        GameManager::Instance().NextSceneToLoad = target;
        FadeTo(platform::EnumName(Scenes::LoadingScreen));
    } else {
        FadeTo(platform::EnumName(target));
    }
}

void TVK_GameController::LoadCurrentLevel() {
    if (!BeginNavigation()) return;
    if (EnableLoadingScreen) {
        LoadTarget(CurrentScene);
    } else {
        // A direct restart reloads the active scene by its own name, without relying on
        // CurrentScene.
        FadeTo(platform::SceneManager::GetActiveScene().name);
    }
}

// With 10 playable levels, winning level 9 in level mode moves on to 10, while level 10 leads to
// PreviousScene, as a survival run does.
void TVK_GameController::LoadNextLevel() {
    if (!BeginNavigation()) return;
    auto& game = GameManager::Instance();
    game.SessionStartScene = Scenes::LoadingScreen;
    // A level past the playable ones is the tutorial, which the main menu opens: it has no next level,
    // and its Next goes straight back to the menu.
    if (IsTutorial()) {
        FadeTo(platform::EnumName(Scenes::MainMenu));
    } else if (game.CurrentGameMode == GameMode::LevelMode && currentLevel < PlayableLevels) {
        // The number is raised in GameManager because this controller is replaced when the scene
        // loads.
        ++game.CurrentLevel;
        LoadTarget(NextScene);
    } else {
        LoadTarget(PreviousScene);
    }
}

// Goes to the PreviousScene set in the scene; the level number is not lowered.
void TVK_GameController::LoadPreviousLevel() {
    if (BeginNavigation()) LoadTarget(PreviousScene);
}

}  // namespace VantrelInteractive::Tavrik
