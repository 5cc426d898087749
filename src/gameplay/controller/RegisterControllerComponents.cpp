/*
 * Makes the level controller available to the component registry under a text name, and binds
 * further text names to its parameterless member functions so they can be looked up and invoked by
 * name.
 */
#include "gameplay/controller/RegisterControllerComponents.h"

#include "gameplay/controller/TVK_GameController.h"
#include "platform/object/ComponentRegistry.h"

namespace VantrelInteractive {

void RegisterControllerComponents(platform::ComponentRegistry& registry) {
    using Tavrik::TVK_GameController;
    // These strings are independent of the C++ identifiers: renaming a method keeps its key, while
    // changing a key affects whatever refers to the operation by text.
    registry.Register<TVK_GameController>("TVK_GameController")
        .Operation("PauseGame", &TVK_GameController::PauseGame)
        .Operation("ResumeGame", &TVK_GameController::ResumeGame)
        .Operation("OpenSettings", &TVK_GameController::OpenSettings)
        .Operation("CloseSettings", &TVK_GameController::CloseSettings)
        .Operation("HideLevelBrief", &TVK_GameController::HideLevelBrief)
        .Operation("LoadCurrentLevel", &TVK_GameController::LoadCurrentLevel)
        .Operation("LoadNextLevel", &TVK_GameController::LoadNextLevel)
        .Operation("LoadPreviousLevel", &TVK_GameController::LoadPreviousLevel)
        .Operation("WatchVideo", &TVK_GameController::WatchVideo)
        .Operation("IncreaseTime", &TVK_GameController::IncreaseTime);
}

}  // namespace VantrelInteractive
