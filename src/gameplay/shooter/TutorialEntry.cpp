#include "gameplay/shooter/TutorialEntry.h"

#include "core/FadeSystem.h"
#include "core/GameManager.h"
#include "menus/TVK_SFXController.h"
#include "platform/object/EnumNames.h"
#include "project/TVKSettings.h"

namespace Ricochet {

using namespace VantrelInteractive::Tavrik;

void TutorialEntry::PlayTutorial() {
    if (started_) return;
    started_ = true;
    GameManager& game = GameManager::Instance();
    game.CurrentGameMode = GameMode::LevelMode;
    game.CurrentLevel = TVKSettings::GetPlayableLevels() + 1;
    game.SessionStartScene = Scenes::MainMenu;
    game.NextSceneToLoad = Scenes::GamePlay;
    if (TVK_SFXController* sounds = TVK_SFXController::Available())
        sounds->PlaySingleSFX(SoundType::ButtonPressed);
    if (FadeSystem* fader = FadeSystem::Instance())
        fader->LoadScene(platform::EnumName(Scenes::LoadingScreen));
}

}  // namespace Ricochet
