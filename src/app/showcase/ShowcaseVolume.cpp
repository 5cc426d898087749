#include "showcase/ShowcaseVolume.h"

#include "platform/audio/AudioMixer.h"
#include "platform/object/Resources.h"

namespace app {

using namespace platform;

void ShowcaseVolume::Start() {
    if (Source) SetVolume(Source->value());
}

void ShowcaseVolume::SetVolume(float volume) {
    // A missing mixer or parameter is reported by the mixer's loader and setter.
    if (const auto mixer = Resources::Load<AudioMixer>(Mixer)) mixer->SetFloat(Parameter, volume);
}

}  // namespace app
