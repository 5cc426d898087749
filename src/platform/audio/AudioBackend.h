#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioVoice.h"
#include "platform/audio/MixerGroups.h"

namespace platform {

/// The sound service: plays clips on a fixed number of voices addressed by handles, routes each voice to a
/// mixer group and owns the pause of all audio. It keeps every voice's state itself; a device backend only
/// carries out what it is told. Calls with a none or stale handle do nothing. Main thread only.
class AudioBackend {
public:
    explicit AudioBackend(std::size_t voiceCount);
    virtual ~AudioBackend();
    AudioBackend(const AudioBackend&) = delete;
    AudioBackend& operator=(const AudioBackend&) = delete;

    /// From the start, at `volume` (linear 0…1, clamped) × the gain of mixer group `group` (empty: no group).
    /// None (logged) without a clip or a free voice; an unknown group is logged and leaves the voice
    /// ungrouped.
    AudioVoice Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop, std::string_view group);
    void Pause(AudioVoice voice);
    void Resume(AudioVoice voice);
    /// Ends the voice; its handle reads as ended from then on.
    void Stop(AudioVoice voice);
    /// Whether the voice is heard: false once a one-shot clip has ended or the voice was stopped, and while
    /// it or all audio is paused.
    bool IsPlaying(AudioVoice voice) const;
    /// Whether the voice still holds its sound: neither ended nor stopped, paused or not.
    bool IsLive(AudioVoice voice) const { return Live(voice) != nullptr; }
    /// Paused by Pause, whatever the pause of all audio.
    bool IsPaused(AudioVoice voice) const;
    /// Linear 0…1, clamped; scaled by the voice's group gain.
    void SetVolume(AudioVoice voice, float volume);
    /// Seconds into the clip, wrapping for a loop; 0 for an ended voice.
    float Position(AudioVoice voice) const;

    /// The pause of all audio: voices paused by Pause stay paused when it is lifted, the others go on.
    /// Voices started meanwhile wait for it to be lifted too.
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }

    /// Its gain changes reach every voice routed to the group at once.
    MixerGroups& Groups() { return groups_; }
    const MixerGroups& Groups() const { return groups_; }

    /// Once per frame, with the real (unscaled) seconds since the last call.
    void Update(float seconds);

protected:
    /// The device slot of a live voice.
    std::optional<std::size_t> SlotOf(AudioVoice voice) const;

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        std::uint32_t generation = 0;
        float volume = 1.0f;
        std::optional<std::size_t> group;
        bool loop = false;
        bool paused = false;
    };

    /// Starts `clip` on `slot` from its beginning, already at `gain` and in the `paused` state.
    virtual bool StartVoice(std::size_t slot, const std::shared_ptr<const AudioClip>& clip, bool loop,
                            float gain, bool paused) = 0;
    virtual void StopVoice(std::size_t slot) = 0;
    virtual void PauseVoice(std::size_t slot, bool paused) = 0;
    virtual void SetVoiceGain(std::size_t slot, float gain) = 0;
    /// A one-shot clip that played to its end, or a slot the device no longer plays.
    virtual bool VoiceEnded(std::size_t slot) const = 0;
    /// Seconds played since the start, not wrapped.
    virtual double VoicePlayed(std::size_t slot) const = 0;
    virtual void Advance(float seconds) = 0;

    Voice* Live(AudioVoice voice);
    const Voice* Live(AudioVoice voice) const;
    bool Active(std::size_t slot) const;
    std::optional<std::size_t> FreeSlot() const;
    float Gain(const Voice& voice) const;
    bool DevicePaused(const Voice& voice) const { return voice.paused || paused_; }
    void ApplyGroupGain(std::size_t group);
    void Release(std::size_t slot);

    MixerGroups groups_;
    std::vector<Voice> voices_;
    bool paused_ = false;
};

}  // namespace platform
