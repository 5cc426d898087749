/*
 * Previews volume changes through the sound controller while the saved progress keeps the old
 * values until `SaveSettings`. Opening the panel and discarding both copy the saved values to the
 * sliders. Each slider, the controller and the progress may be absent, and the step that needs it
 * is then skipped.
 */
#include "menus/TVK_GameSettings.h"

#include "core/SaveData.h"
#include "core/TVK_SaveSystem.h"
#include "menus/TVK_SFXController.h"
#include "platform/object/GameObject.h"

namespace VantrelInteractive::Tavrik {

void TVK_GameSettings::OnEnable() {
    ShowSavedVolumes();
}

void TVK_GameSettings::ShowSavedVolumes() {
    // A panel that opens before the game has loaded its progress has no saved volumes to show yet.
    const SaveData* saved = SaveData::Instance();
    if (saved == nullptr) return;
    if (MusicSlider) MusicSlider->SetValue(saved->MusicVolume);
    if (SFXSlider) SFXSlider->SetValue(saved->SFXVolume);
}

void TVK_GameSettings::SetMusicVolume() {
    if (auto* sound = TVK_SFXController::Available(); sound != nullptr && MusicSlider)
        sound->SetMusicVolume(MusicSlider->value());
}

void TVK_GameSettings::SetSFXVolume() {
    if (auto* sound = TVK_SFXController::Available(); sound != nullptr && SFXSlider)
        sound->SetSFXVolume(SFXSlider->value());
}

void TVK_GameSettings::SaveSettings() {
    // Without loaded progress nothing is stored, yet the panel still closes.
    if (SaveData* saved = SaveData::Instance()) {
        if (MusicSlider) saved->MusicVolume = MusicSlider->value();
        if (SFXSlider) saved->SFXVolume = SFXSlider->value();
        TVK_SaveSystem::SaveProgress();
    }
    gameObject()->SetActive(false);
}

void TVK_GameSettings::DiscardSettings() {
    ShowSavedVolumes();
    // Moving a slider has already changed the sound, so resetting the sliders alone is not relied
    // on to undo the preview.
    if (auto* sound = TVK_SFXController::Available()) sound->LoadDefaultVolumes();
    gameObject()->SetActive(false);
}

}  // namespace VantrelInteractive::Tavrik
