#include "menus/RegisterMenusComponents.h"

#include "menus/TVK_GameSettings.h"
#include "menus/TVK_LevelSelection.h"
#include "menus/TVK_LoadingScreen.h"
#include "menus/TVK_NotificationManager.h"
#include "menus/TVK_SFXController.h"
#include "menus/TVK_SplashScreen.h"
#include "menus/TVK_StoreManager.h"
#include "platform/object/ComponentRegistry.h"

namespace VantrelInteractive {

void RegisterMenusComponents(platform::ComponentRegistry& registry) {
    using Tavrik::TVK_GameSettings;
    registry.Register<Tavrik::TVK_SFXController>("TVK_SFXController");
    registry.Register<TVK_GameSettings>("TVK_GameSettings")
        .Operation("SetMusicVolume", &TVK_GameSettings::SetMusicVolume)
        .Operation("SetSFXVolume", &TVK_GameSettings::SetSFXVolume)
        .Operation("SaveSettings", &TVK_GameSettings::SaveSettings)
        .Operation("DiscardSettings", &TVK_GameSettings::DiscardSettings);
    registry.Register<Tavrik::TVK_SplashScreen>("TVK_SplashScreen");
    registry.Register<Tavrik::TVK_LoadingScreen>("TVK_LoadingScreen");
    using Tavrik::TVK_LevelSelection;
    registry.Register<TVK_LevelSelection>("TVK_LevelSelection")
        .Operation("SelectLevel", &TVK_LevelSelection::SelectLevel)
        .Operation("NextButton", &TVK_LevelSelection::NextButton)
        .Operation("BackButton", &TVK_LevelSelection::BackButton);
    registry.Register<Tavrik::TVK_NotificationManager>("TVK_NotificationManager");
    using Tavrik::TVK_StoreManager;
    registry.Register<TVK_StoreManager>("TVK_StoreManager")
        .Operation("OpenStore", &TVK_StoreManager::OpenStore)
        .Operation("CloseStore", &TVK_StoreManager::CloseStore);
}

}  // namespace VantrelInteractive
