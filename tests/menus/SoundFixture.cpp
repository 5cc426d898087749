/*
 * Sets up audio in the test engine and reads back what is playing and at which mixer level. The
 * constructor registers the components, starts the audio system and writes the mixer and settings
 * resources. SceneWithSound then supplies the scene whose controller Sound, Music and Effects
 * reach through its singleton, so those three need such a scene loaded first.
 */
#include "SoundFixture.h"

#include "menus/RegisterMenusComponents.h"
#include "platform/audio/AudioComponents.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/object/Resources.h"

namespace menus_testing {

using VantrelInteractive::Tavrik::TVK_SFXController;

SoundFixture::SoundFixture() {
    platform::RegisterAudioComponents(registry);
    VantrelInteractive::RegisterMenusComponents(registry);
    engine().Start<platform::AudioSystem>();
    CopyShippedResources("Audio");
    // The group names end the mixerGroup paths in the scene below, and the exposed parameters are
    // the names Mixer is asked for.
    WriteResource("Audio/RicochetMixer", R"({"groups": [{"name": "Music", "exposedParameter": "MusicVolume"},
                                                       {"name": "SFX", "exposedParameter": "SFXVolume"}]})");
    // Enough settings for sound alone; a derived fixture or test writes the same path again to
    // replace them.
    WriteResource("VantrelInteractive/Tavrik/TVKSettings", R"({"EnableLogs": true})");
}

std::string SoundFixture::SceneWithSound(std::string_view extra) {
    // The text leaves the objects array open so that more entries can follow. With playOnAwake
    // off, neither source starts by itself.
    std::string scene = R"({"objects": [
      {"id": "Sound", "components": [{"type": "TVK_SFXController", "fields": {
        "SplashScreen": "Audio/GameSplash", "MenusMusic": "Audio/MenusMusic", "GamePlayMusic": "Audio/GamePlayMusic",
        "MenusMusicVolume": 0.6, "GamePlayVolume": 0.8, "LevelComplete": "Audio/LevelComplete",
        "LevelFailed": "Audio/LevelFailed", "CountDown": "Audio/CountDown", "ButtonPress": "Audio/ButtonPressed",
        "Shooting": "Audio/Shooting", "VirtualItemPurchase": "Audio/VirtualItemPurchased",
        "BGAudioSource": "Music", "SFXAudioSource": "Effects", "SoundMixer": "Audio/RicochetMixer"}}]},
      {"id": "Music", "parent": "Sound", "components": [{"type": "AudioSource",
        "fields": {"playOnAwake": false, "loop": true, "mixerGroup": "Audio/RicochetMixer/Music"}}]},
      {"id": "Effects", "parent": "Sound", "components": [{"type": "AudioSource",
        "fields": {"playOnAwake": false, "mixerGroup": "Audio/RicochetMixer/SFX"}}]})";
    // An empty `extra` adds no comma, since a trailing one would break the JSON.
    if (!extra.empty()) scene += std::string(",\n") + std::string(extra);
    return scene + "]}";
}

TVK_SFXController& SoundFixture::Sound() {
    return *TVK_SFXController::Instance();
}

platform::AudioSource& SoundFixture::Music() {
    return *Sound().BGAudioSource;
}

platform::AudioSource& SoundFixture::Effects() {
    return *Sound().SFXAudioSource;
}

std::string SoundFixture::ClipOf(const platform::AudioSource& source) {
    return source.clip() ? source.clip()->Name() : std::string();
}

// A mixer that does not load gives nullopt, which compares unequal to any float a test expects.
std::optional<float> SoundFixture::Mixer(std::string_view parameter) {
    const auto mixer = platform::Resources::Load<platform::AudioMixer>("Audio/RicochetMixer");
    return mixer ? mixer->GetFloat(parameter) : std::nullopt;
}

}  // namespace menus_testing
