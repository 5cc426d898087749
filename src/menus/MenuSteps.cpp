/*
 * Gathers the sound, ad and scene-change steps shared by menu screens into free functions that
 * hold no state. The sound steps do nothing when no sound controller is available, so callers need
 * no check of their own.
 */
#include "menus/MenuSteps.h"

#include "ads/AdsManager.h"
#include "core/FadeSystem.h"
#include "core/GameManager.h"
#include "menus/TVK_SFXController.h"
#include "platform/object/EnumNames.h"
#include "project/SharedUtils.h"
#include "project/TVKSettings.h"

namespace VantrelInteractive::Tavrik::MenuSteps {

// The empty result is passed on after the warning, so a caller must test it before use, as
// `ShowScreenAds` does.
std::optional<AdPlacements> ScreenPlacement(Shared::PlacementNames placementName) {
    std::optional<AdPlacements> placement = TVKSettings::GetPlacementByName(placementName);
    if (!placement) {
        Shared::SharedUtils::ShowWarning_TVK("Placement not defined for " +
                                             platform::EnumName(placementName) + " in TVKSettings !");
    }
    return placement;
}

void ShowScreenAds(Shared::PlacementNames placementName) {
    if (const std::optional<AdPlacements> placement = ScreenPlacement(placementName))
        Coinvale::AdsManager::ShowAds(*placement);
}

void StartScreen(Scenes currentScene) {
    if (TVK_SFXController* sounds = TVK_SFXController::Available())
        sounds->PlayMusicLoop(SoundType::MenusMusic);
    // Reports the scene by its enum name, the same text `GoTo` hands to the fader.
    Coinvale::AdsManager::SceneLoadEvent(platform::EnumName(currentScene));
}

void PlayButtonSound() {
    if (TVK_SFXController* sounds = TVK_SFXController::Available())
        sounds->PlaySingleSFX(SoundType::ButtonPressed);
}

void GoTo(Scenes target, bool throughLoadingScreen) {
    FadeSystem* fader = FadeSystem::Instance();
    if (throughLoadingScreen) {
        // The real destination has to be stored before `target` is overwritten, or the loading
        // screen would have itself as the next scene.
        GameManager::Instance().NextSceneToLoad = target;
        target = Scenes::LoadingScreen;
    }
    if (fader) fader->LoadScene(platform::EnumName(target));
}

}  // namespace VantrelInteractive::Tavrik::MenuSteps
