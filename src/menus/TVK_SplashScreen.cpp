/*
 * Times the opening screen and moves on to the next scene. The wait is started by the
 * initialisation event and not by Start, so WaitTime counts from the moment the game is ready.
 */
#include "menus/TVK_SplashScreen.h"

#include "core/FadeSystem.h"
#include "core/GameManager.h"
#include "menus/TVK_SFXController.h"
#include "platform/object/EnumNames.h"
#include "platform/time/Routine.h"

namespace VantrelInteractive::Tavrik {

void TVK_SplashScreen::Start() {
    GameManager& game = GameManager::Instance();
    game.OnGameInitialized.Add(this, &TVK_SplashScreen::OnGameInitialized);
    game.InitializeGame();
    if (TVK_SFXController* sounds = TVK_SFXController::Available())
        sounds->PlaySingleSFX(SoundType::GameSplash);
}

void TVK_SplashScreen::OnGameInitialized() {
    StartCoroutine(Splash());
    // Unsubscribed so that a later raise cannot start a second wait and scene change.
    GameManager::Instance().OnGameInitialized.Remove(this);
}

platform::Routine TVK_SplashScreen::Splash() {
    co_await platform::WaitForSecondsRealtime{WaitTime};
    GameManager::Instance().SessionStartScene = Scenes::SplashScreen;
    // Without a fade system no scene change is requested.
    if (FadeSystem* fader = FadeSystem::Instance()) fader->LoadScene(platform::EnumName(NextScene));
}

}  // namespace VantrelInteractive::Tavrik
