#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/SoundType.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"

namespace VantrelInteractive::Tavrik {

/// The game's one sound controller, kept across scene loads: the music loop on one source, single
/// effects on the other, and the mixer's "MusicVolume" and "SFXVolume". The first scene that carries one
/// keeps it; a later copy destroys itself. Callers ask `GameManager::IsSFXControllerAvailable()` first.
class TVK_SFXController final : public platform::Component {
public:
    enum class FadeType : std::int32_t { In = 0, Out = 1 };

    static TVK_SFXController* Instance();
    /// The kept controller when the game manager reports one available, else none: what every caller
    /// of music and effects asks first.
    static TVK_SFXController* Available();

    /// Seconds of each half of a music switch.
    float SoundFadeDuration = 0.5f;
    // Clips by resource path.
    std::string SplashScreen;
    std::string MenusMusic;
    std::string GamePlayMusic;
    float MenusMusicVolume = 1.0f;
    /// The volume every music fade moves towards.
    float GamePlayVolume = 1.0f;
    std::string LevelComplete;
    std::string LevelFailed;
    std::string CountDown;
    std::string ButtonPress;
    std::string Shooting;
    std::string VirtualItemPurchase;
    platform::Ref<platform::AudioSource> BGAudioSource;
    platform::Ref<platform::AudioSource> SFXAudioSource;
    /// Resource path of the mixer asset exposing "MusicVolume" and "SFXVolume".
    std::string SoundMixer;
    /// True while the menu music loop runs: moving between menus does not restart it.
    bool Initialized = false;

    template <class V>
    void Fields(V& v) {
        v("SoundFadeDuration", SoundFadeDuration);
        v("SplashScreen", SplashScreen);
        v("MenusMusic", MenusMusic);
        v("GamePlayMusic", GamePlayMusic);
        v("MenusMusicVolume", MenusMusicVolume);
        v("GamePlayVolume", GamePlayVolume);
        v("LevelComplete", LevelComplete);
        v("LevelFailed", LevelFailed);
        v("CountDown", CountDown);
        v("ButtonPress", ButtonPress);
        v("Shooting", Shooting);
        v("VirtualItemPurchase", VirtualItemPurchase);
        v("BGAudioSource", BGAudioSource);
        v("SFXAudioSource", SFXAudioSource);
        v("SoundMixer", SoundMixer);
    }

    /// A second controller destroys itself at once; the first is kept and answers for the game manager.
    void Awake() override;
    /// Joins the game's initialisation, which applies the saved volumes.
    void Start() override;

    void PlayMusicLoop(SoundType audioType);
    void PauseMusicLoop();
    void ResumMusicLoop();
    void StopMusicLoop();
    /// Whether the music source is playing that loop (`MenusMusic` or `GamePlayMusic`).
    bool PlaysMusic(SoundType audioType) const;
    /// Fades the music out, switches the clip and fades it in, each half `SoundFadeDuration` real seconds.
    void CrossFadeMusicLoop(SoundType audioType);
    /// One volume step per frame in real time; `Out` then starts `audio` and fades it in.
    platform::Routine FadeSwitchAudio(float timer, FadeType fadeType,
                                      std::shared_ptr<const platform::AudioClip> audio);
    /// A new effect cuts the one playing.
    void PlaySingleSFX(SoundType audioType);
    /// Linear gain 0…1 on the mixer.
    void SetMusicVolume(float volume);
    void SetSFXVolume(float volume);
    /// The saved volumes onto the mixer.
    void LoadDefaultVolumes();

private:
    void OnGameInitialized();
    void SetMixerVolume(std::string_view parameter, float volume) const;
    /// The effect table's clip path; none where the effect source replays its current clip.
    const std::string* EffectClip(SoundType audioType) const;
};

}  // namespace VantrelInteractive::Tavrik
