/*
 * Drives music through one audio source and single effects through another, and sends volumes to a
 * mixer asset. Awake claims the kept slot and registers with the game manager; Start then joins
 * the game's initialisation, whose callback copies the saved volumes to the mixer. Music starts
 * either directly or through a coroutine that steps the source volume once per frame, switches the
 * clip and launches itself again for the second half. Initialized is shared by the direct start,
 * the stop and the cross-fade, and decides whether a request for menu music starts the loop.
 */
#include "menus/TVK_SFXController.h"

#include <algorithm>
#include <limits>

#include "core/GameManager.h"
#include "core/KeptInstance.h"
#include "core/SaveData.h"
#include "platform/audio/AudioMixer.h"
#include "platform/object/Resources.h"
#include "platform/time/Time.h"

namespace VantrelInteractive::Tavrik {

using platform::AudioClip;
using platform::Resources;

namespace {

std::shared_ptr<const AudioClip> LoadClip(const std::string& path) {
    // An empty path is a clip the scene left out; a missing file is reported by the loader.
    return path.empty() ? nullptr : Resources::Load<AudioClip>(path);
}

}  // namespace

TVK_SFXController* TVK_SFXController::Instance() {
    return KeptInstance<TVK_SFXController>::Get();
}

TVK_SFXController* TVK_SFXController::Available() {
    return GameManager::Instance().IsSFXControllerAvailable() ? Instance() : nullptr;
}

void TVK_SFXController::Awake() {
    // A rejected copy returns before registering, so it cannot take the kept controller's place in
    // the game manager.
    if (!KeptInstance<TVK_SFXController>::Claim(*this)) return;
    GameManager::Instance().RegisterSFXController(*this);
}

void TVK_SFXController::Start() {
    auto& game = GameManager::Instance();
    // The listener is added before InitializeGame, so an event raised inside that call still
    // reaches this object.
    game.OnGameInitialized.Add(this, &TVK_SFXController::OnGameInitialized);
    game.InitializeGame();
}

void TVK_SFXController::OnGameInitialized() {
    LoadDefaultVolumes();
    // Removed after one use, so a later raise of the event does not load the volumes again.
    GameManager::Instance().OnGameInitialized.Remove(this);
}

void TVK_SFXController::PlayMusicLoop(SoundType audioType) {
    if (!BGAudioSource) return;
    if (audioType == SoundType::GamePlayMusic) {
        BGAudioSource->SetClip(LoadClip(GamePlayMusic));
        BGAudioSource->Play();
    } else if (audioType == SoundType::MenusMusic && !Initialized) {
        Initialized = true;
        // A finished fade leaves the source at GamePlayVolume, so the menu level has to be set
        // again here.
        BGAudioSource->SetVolume(MenusMusicVolume);
        BGAudioSource->SetClip(LoadClip(MenusMusic));
        BGAudioSource->Play();
    }
}

void TVK_SFXController::PauseMusicLoop() {
    if (BGAudioSource) BGAudioSource->Pause();
}

void TVK_SFXController::ResumMusicLoop() {
    if (BGAudioSource) BGAudioSource->UnPause();
}

void TVK_SFXController::StopMusicLoop() {
    Initialized = false;
    if (BGAudioSource) BGAudioSource->Stop();
}

bool TVK_SFXController::PlaysMusic(SoundType audioType) const {
    const std::string* path = audioType == SoundType::GamePlayMusic ? &GamePlayMusic
                              : audioType == SoundType::MenusMusic  ? &MenusMusic
                                                                    : nullptr;
    // Clips are compared by pointer, which relies on the loader returning the same object for the
    // same path. The test for a null clip keeps an empty path, which loads as null, from matching
    // a source without a clip.
    return path && BGAudioSource && BGAudioSource->isPlaying() && BGAudioSource->clip() &&
           BGAudioSource->clip() == LoadClip(*path);
}

void TVK_SFXController::CrossFadeMusicLoop(SoundType audioType) {
    std::shared_ptr<const AudioClip> clip;
    if (audioType == SoundType::GamePlayMusic) {
        Initialized = false;
        clip = LoadClip(GamePlayMusic);
    } else if (audioType == SoundType::MenusMusic) {
        clip = LoadClip(MenusMusic);
    }
    // For any other sound type the clip is still null here, and the switch then gives the source
    // no clip.
    StartCoroutine(FadeSwitchAudio(SoundFadeDuration, FadeType::Out, std::move(clip)));
}

platform::Routine TVK_SFXController::FadeSwitchAudio(float timer, FadeType fadeType,
                                                     std::shared_ptr<const AudioClip> audio) {
    const float start = fadeType == FadeType::Out ? 1.0f : 0.0f;
    // A duration of zero or less switches at once rather than never finishing.
    const float step = timer > 0.0f ? 1.0f / timer : std::numeric_limits<float>::infinity();
    float i = 0.0f;
    do {
        // With a timer of 0.5 the step is 2 per second, so frames of 0.125 s add 0.25 each. The
        // value 1.0 still passes the loop test, so a fifth step reaches 1.25, which the clamp
        // turns into 1.
        i += step * platform::Time::unscaledDeltaTime();
        const float t = std::clamp(i, 0.0f, 1.0f);
        if (BGAudioSource) BGAudioSource->SetVolume(start + (GamePlayVolume - start) * t);
        // One step per frame: a real-time wait of one frame's length would span two frames here.
        co_await platform::NextFrame{};
    } while (i <= 1.0f);
    // Only an Out run goes on to switch the clip; an In run ends here, which stops the chain after
    // two halves.
    if (fadeType != FadeType::Out) co_return;
    if (BGAudioSource) {
        BGAudioSource->SetClip(audio);
        BGAudioSource->Play();
    }
    // The second half takes its length from SoundFadeDuration, whatever timer the first half was
    // given.
    StartCoroutine(FadeSwitchAudio(SoundFadeDuration, FadeType::In, std::move(audio)));
}

const std::string* TVK_SFXController::EffectClip(SoundType audioType) const {
    switch (audioType) {
        case SoundType::GameSplash:
            return &SplashScreen;
        case SoundType::LevelComplete:
            return &LevelComplete;
        case SoundType::LevelFailed:
            return &LevelFailed;
        case SoundType::ButtonPressed:
            return &ButtonPress;
        case SoundType::CountDown:
            return &CountDown;
        case SoundType::VirtualItemPurchased:
            return &VirtualItemPurchase;
        case SoundType::Shooting:
            return &Shooting;
        default:
            return nullptr;
    }
}

void TVK_SFXController::PlaySingleSFX(SoundType audioType) {
    if (!SFXAudioSource) return;
    // A listed effect with an empty path sets a null clip, while an unlisted type leaves the
    // source's clip as it was.
    if (const std::string* clip = EffectClip(audioType)) SFXAudioSource->SetClip(LoadClip(*clip));
    SFXAudioSource->Play();
}

void TVK_SFXController::SetMixerVolume(std::string_view parameter, float volume) const {
    // A missing mixer or parameter is reported by the mixer's loader and setter.
    if (const auto mixer = Resources::Load<platform::AudioMixer>(SoundMixer))
        mixer->SetFloat(parameter, volume);
}

void TVK_SFXController::SetMusicVolume(float volume) {
    SetMixerVolume("MusicVolume", volume);
}

void TVK_SFXController::SetSFXVolume(float volume) {
    SetMixerVolume("SFXVolume", volume);
}

void TVK_SFXController::LoadDefaultVolumes() {
    const SaveData* saved = SaveData::Instance();
    // Without saved data the mixer keeps the levels it has.
    if (saved == nullptr) return;
    SetMusicVolume(saved->MusicVolume);
    SetSFXVolume(saved->SFXVolume);
}

}  // namespace VantrelInteractive::Tavrik
