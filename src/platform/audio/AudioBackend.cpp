/*
 * Keeps the state of a fixed set of voice slots and drives the device through the virtual calls. A
 * handle holds the slot number plus one and the slot's generation, and Live turns it back into a
 * voice only while both still fit. A slot counts as active while it has a clip that the device
 * does not report as ended, so a finished clip stays in its slot until Play reuses it. The device
 * is told to pause a voice when either its own flag or the pause of all audio is set.
 */
#include "platform/audio/AudioBackend.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/log/Log.h"

namespace platform {

// The callback walks voices_, which is constructed after groups_, and calls virtual functions, so
// it must not run before construction is complete.
AudioBackend::AudioBackend(std::size_t voiceCount)
    : groups_([this](std::size_t group) { ApplyGroupGain(group); }), voices_(voiceCount) {}

AudioBackend::~AudioBackend() = default;

AudioVoice AudioBackend::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop,
                              std::string_view group) {
    if (!clip) {
        Log::Warning("Audio: Play without a clip");
        return {};
    }
    const std::optional<std::size_t> slot = FreeSlot();
    if (!slot) {
        Log::Warning("Audio: all " + std::to_string(voices_.size()) + " voices busy, '" + clip->Name() +
                     "' not played");
        return {};
    }
    // A free slot may still hold a clip that played to its end. Releasing it raises the
    // generation, so the old handle cannot reach the new voice.
    Release(*slot);
    Voice& voice = voices_[*slot];
    // A volume that ClampGain refuses starts the voice silent instead of failing the call.
    voice.volume = MixerGroups::ClampGain(volume).value_or(0.0f);
    voice.loop = loop;
    voice.paused = false;
    voice.group = group.empty() ? std::nullopt : groups_.FindGroup(group);
    if (!group.empty() && !voice.group) {
        Log::Warning("Audio: no mixer group '" + std::string(group) + "' for '" + clip->Name() +
                     "'; played ungrouped");
    }
    // The clip is stored only after the device has started; on failure the slot stays without one
    // and therefore free.
    if (!StartVoice(*slot, clip, loop, Gain(voice), DevicePaused(voice))) return {};
    voice.clip = std::move(clip);
    // Slot 0 becomes index 1, which leaves index 0 to mean no voice.
    return AudioVoice{static_cast<std::uint32_t>(*slot + 1), voice.generation};
}

void AudioBackend::Pause(AudioVoice handle) {
    Voice* voice = Live(handle);
    if (voice == nullptr || voice->paused) return;
    voice->paused = true;
    // Under the pause of all audio the device voice is already held, so only the flag changes, and
    // SetPaused later leaves this voice paused.
    if (!paused_) PauseVoice(handle.index - 1, true);
}

void AudioBackend::Resume(AudioVoice handle) {
    Voice* voice = Live(handle);
    if (voice == nullptr || !voice->paused) return;
    voice->paused = false;
    // During the pause of all audio this only clears the flag; the voice goes on when
    // SetPaused(false) reaches it.
    if (!paused_) PauseVoice(handle.index - 1, false);
}

void AudioBackend::Stop(AudioVoice handle) {
    if (Live(handle) == nullptr) return;
    StopVoice(handle.index - 1);
    Release(handle.index - 1);
}

bool AudioBackend::IsPlaying(AudioVoice handle) const {
    const Voice* voice = Live(handle);
    return voice != nullptr && !DevicePaused(*voice);
}

bool AudioBackend::IsPaused(AudioVoice handle) const {
    const Voice* voice = Live(handle);
    return voice != nullptr && voice->paused;
}

void AudioBackend::SetVolume(AudioVoice handle, float volume) {
    Voice* voice = Live(handle);
    if (voice == nullptr) return;
    const std::optional<float> gain = MixerGroups::ClampGain(volume);
    if (!gain) {
        Log::Warning("Audio: volume of '" + voice->clip->Name() + "' refused a value that is not a number");
        return;
    }
    voice->volume = *gain;
    SetVoiceGain(handle.index - 1, Gain(*voice));
}

float AudioBackend::Position(AudioVoice handle) const {
    const Voice* voice = Live(handle);
    if (voice == nullptr) return 0.0f;
    const double length = voice->clip->Length();
    const double played = VoicePlayed(handle.index - 1);
    // With 2.5 seconds played of a 1 second clip, a loop reports 0.5 and a one-shot reports 1.
    return static_cast<float>(voice->loop ? std::fmod(played, length) : std::min(played, length));
}

void AudioBackend::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    for (std::size_t slot = 0; slot < voices_.size(); ++slot) {
        // Voices with their own pause are skipped both ways: they are already held, and lifting
        // the pause must not start them.
        if (Active(slot) && !voices_[slot].paused) PauseVoice(slot, paused);
    }
}

void AudioBackend::Update(float seconds) {
    // Zero, negative, infinite and NaN steps are dropped before they reach the device.
    if (std::isfinite(seconds) && seconds > 0.0f) Advance(seconds);
}

std::optional<std::size_t> AudioBackend::SlotOf(AudioVoice handle) const {
    if (Live(handle) == nullptr) return std::nullopt;
    return handle.index - 1;
}

AudioBackend::Voice* AudioBackend::Live(AudioVoice handle) {
    return const_cast<Voice*>(std::as_const(*this).Live(handle));
}

const AudioBackend::Voice* AudioBackend::Live(AudioVoice handle) const {
    if (handle.index == 0 || handle.index > voices_.size()) return nullptr;
    const Voice& voice = voices_[handle.index - 1];
    return voice.generation == handle.generation && Active(handle.index - 1) ? &voice : nullptr;
}

std::optional<std::size_t> AudioBackend::FreeSlot() const {
    for (std::size_t slot = 0; slot < voices_.size(); ++slot) {
        if (!Active(slot)) return slot;
    }
    return std::nullopt;
}

bool AudioBackend::Active(std::size_t slot) const {
    return voices_[slot].clip && !VoiceEnded(slot);
}

float AudioBackend::Gain(const Voice& voice) const {
    return voice.group ? voice.volume * groups_.GroupGain(*voice.group) : voice.volume;
}

void AudioBackend::ApplyGroupGain(std::size_t group) {
    for (std::size_t slot = 0; slot < voices_.size(); ++slot) {
        // An ungrouped voice has an empty optional, which equals no group index, so its gain is
        // left alone.
        if (Active(slot) && voices_[slot].group == group) SetVoiceGain(slot, Gain(voices_[slot]));
    }
}

void AudioBackend::Release(std::size_t slot) {
    voices_[slot].clip.reset();
    ++voices_[slot].generation;
}

}  // namespace platform
