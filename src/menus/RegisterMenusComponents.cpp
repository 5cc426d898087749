#include "menus/RegisterMenusComponents.h"

#include "menus/TVK_GameSettings.h"
#include "menus/TVK_SFXController.h"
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
}

}  // namespace VantrelInteractive
