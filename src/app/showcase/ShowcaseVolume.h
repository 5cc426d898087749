#pragma once

#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Slider.h"

namespace app {

/// Shows the audio mixer: `SetVolume`, which the `Source` slider's change calls, sets the mixer's exposed
/// `Parameter`; the slider's value is applied once at the start too, so sound and slider agree.
class ShowcaseVolume final : public platform::Component {
public:
    /// Resource path of the mixer asset.
    std::string Mixer = "Showcase/Mixer";
    std::string Parameter = "MusicVolume";
    platform::Ref<platform::Slider> Source;

    template <class V>
    void Fields(V& v) {
        v("Mixer", Mixer);
        v("Parameter", Parameter);
        v("Source", Source);
    }

    void Start() override;
    /// Linear gain 0…1.
    void SetVolume(float volume);
};

}  // namespace app
