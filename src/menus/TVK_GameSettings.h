#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Slider.h"

namespace VantrelInteractive::Tavrik {

/// A settings panel with a music and an effects slider: moving a slider is heard at once, saving keeps
/// the values in the progress, discarding goes back to the saved ones. Sliders run over the mixer's
/// linear gains, 0 to 1.
class TVK_GameSettings final : public platform::Component {
public:
    platform::Ref<platform::Slider> MusicSlider;
    platform::Ref<platform::Slider> SFXSlider;

    template <class V>
    void Fields(V& v) {
        v("MusicSlider", MusicSlider);
        v("SFXSlider", SFXSlider);
    }

    /// The sliders show the saved volumes whenever the panel opens.
    void OnEnable() override;

    void SetMusicVolume();
    void SetSFXVolume();
    void SaveSettings();
    void DiscardSettings();

private:
    void ShowSavedVolumes();
};

}  // namespace VantrelInteractive::Tavrik
