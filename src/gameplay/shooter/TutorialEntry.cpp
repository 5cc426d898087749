/*
 * Sets up the game state for the tutorial level and starts the switch to the gameplay scene.
 */
#include "gameplay/shooter/TutorialEntry.h"

#include "core/GameManager.h"
#include "menus/MenuSteps.h"
#include "project/TVKSettings.h"

namespace Ricochet {

using namespace VantrelInteractive::Tavrik;

void TutorialEntry::PlayTutorial() {
    if (started_) return;
    started_ = true;
    GameManager& game = GameManager::Instance();
    game.CurrentGameMode = GameMode::LevelMode;
    // With 20 playable levels, the tutorial is level 21. It must be set before `GoTo` starts the
    // switch.
    game.CurrentLevel = TVKSettings::GetPlayableLevels() + 1;
    game.SessionStartScene = Scenes::MainMenu;
    MenuSteps::PlayButtonSound();
    MenuSteps::GoTo(Scenes::GamePlay, true);
}

}  // namespace Ricochet
