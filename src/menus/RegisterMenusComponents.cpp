/*
 * Ties the menu component classes to the names that scene files use for them. Each Register call
 * gives the registry a class and its string name, and the chained Operation calls add the methods
 * that a scene's buttons and sliders can invoke by name. Nothing is created here; the registry
 * passed in is the only thing changed.
 */
#include "menus/RegisterMenusComponents.h"

#include "menus/LevelTileBadges.h"
#include "menus/TVK_GameSettings.h"
#include "menus/TVK_LevelSelection.h"
#include "menus/TVK_LoadingScreen.h"
#include "menus/TVK_MainMenu.h"
#include "menus/TVK_NotificationManager.h"
#include "menus/TVK_PlayerSelection.h"
#include "menus/TVK_SFXController.h"
#include "menus/TVK_SplashScreen.h"
#include "menus/TVK_StoreManager.h"
#include "platform/object/ComponentRegistry.h"

namespace VantrelInteractive {

// A method renamed in its class breaks the build here through its member pointer, but the string
// beside it is not checked: it has to keep matching what the scene files say.
void RegisterMenusComponents(platform::ComponentRegistry& registry) {
    using Tavrik::TVK_GameSettings;
    registry.Register<Tavrik::TVK_SFXController>("TVK_SFXController");
    // The two volume operations take no parameter, so the binding hands over no slider value.
    registry.Register<TVK_GameSettings>("TVK_GameSettings")
        .Operation("SetMusicVolume", &TVK_GameSettings::SetMusicVolume)
        .Operation("SetSFXVolume", &TVK_GameSettings::SetSFXVolume)
        .Operation("SaveSettings", &TVK_GameSettings::SaveSettings)
        .Operation("DiscardSettings", &TVK_GameSettings::DiscardSettings);
    registry.Register<Tavrik::TVK_SplashScreen>("TVK_SplashScreen");
    registry.Register<Tavrik::TVK_LoadingScreen>("TVK_LoadingScreen");
    using Tavrik::TVK_LevelSelection;
    // SelectLevel needs a level number from whoever invokes it. SwitchLevelState and ActiveButton
    // are public too but have no operation name, so they stay calls from code.
    registry.Register<TVK_LevelSelection>("TVK_LevelSelection")
        .Operation("SelectLevel", &TVK_LevelSelection::SelectLevel)
        .Operation("NextButton", &TVK_LevelSelection::NextButton)
        .Operation("BackButton", &TVK_LevelSelection::BackButton);
    using Tavrik::TVK_MainMenu;
    // ResetGame and AskResetGame are both bound: a button naming the first erases the progress at
    // once, one naming the second gets the question first.
    registry.Register<TVK_MainMenu>("TVK_MainMenu")
        .Operation("PlayLevelsMode", &TVK_MainMenu::PlayLevelsMode)
        .Operation("PlaySurvivalMode", &TVK_MainMenu::PlaySurvivalMode)
        .Operation("ShareGame", &TVK_MainMenu::ShareGame)
        .Operation("OpenSettingsScreen", &TVK_MainMenu::OpenSettingsScreen)
        .Operation("CloseSettingsScreen", &TVK_MainMenu::CloseSettingsScreen)
        .Operation("OpenExitScreen", &TVK_MainMenu::OpenExitScreen)
        .Operation("CloseExitScreen", &TVK_MainMenu::CloseExitScreen)
        .Operation("ExitGame", &TVK_MainMenu::ExitGame)
        .Operation("PrivacyDialogue", &TVK_MainMenu::PrivacyDialogue)
        .Operation("OpenMoreGames", &TVK_MainMenu::OpenMoreGames)
        .Operation("RateGame", &TVK_MainMenu::RateGame)
        .Operation("Facebook", &TVK_MainMenu::Facebook)
        .Operation("Instagram", &TVK_MainMenu::Instagram)
        .Operation("Youtube", &TVK_MainMenu::Youtube)
        .Operation("ResetGame", &TVK_MainMenu::ResetGame)
        .Operation("AskResetGame", &TVK_MainMenu::AskResetGame)
        .Operation("OpenStore", &TVK_MainMenu::OpenStore);
    using Tavrik::TVK_PlayerSelection;
    registry.Register<TVK_PlayerSelection>("TVK_PlayerSelection")
        .Operation("SelectPrevious", &TVK_PlayerSelection::SelectPrevious)
        .Operation("SelectNext", &TVK_PlayerSelection::SelectNext)
        .Operation("PurchasePlayer", &TVK_PlayerSelection::PurchasePlayer)
        .Operation("NextButton", &TVK_PlayerSelection::NextButton)
        .Operation("BackButton", &TVK_PlayerSelection::BackButton);
    // Has no operations, since its work hangs on LateUpdate rather than on a press.
    registry.Register<Tavrik::LevelTileBadges>("LevelTileBadges");
    registry.Register<Tavrik::TVK_NotificationManager>("TVK_NotificationManager");
    using Tavrik::TVK_StoreManager;
    registry.Register<TVK_StoreManager>("TVK_StoreManager")
        .Operation("OpenStore", &TVK_StoreManager::OpenStore)
        .Operation("CloseStore", &TVK_StoreManager::CloseStore);
}

}  // namespace VantrelInteractive
