#pragma once

#include <cstddef>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace platform {

/// The headless device: no sound, but the same voices, loops, volumes and pauses as a real device, with
/// play positions moved on only by Update, so a test or a scripted run times sounds exactly.
class NullAudioBackend final : public AudioBackend {
public:
    explicit NullAudioBackend(std::size_t voiceCount = 32);

    /// The gain the device was last given for the voice (its volume × its group's gain); 0 for an ended
    /// voice.
    float AppliedGain(AudioVoice voice) const;

private:
    struct Channel {
        bool active = false;
        bool loop = false;
        bool paused = false;
        float gain = 0.0f;
        double length = 0.0;
        double played = 0.0;
    };

    bool StartVoice(std::size_t slot, const std::shared_ptr<const AudioClip>& clip, bool loop, float gain,
                    bool paused) override;
    void StopVoice(std::size_t slot) override { channels_[slot].active = false; }
    void PauseVoice(std::size_t slot, bool paused) override { channels_[slot].paused = paused; }
    void SetVoiceGain(std::size_t slot, float gain) override { channels_[slot].gain = gain; }
    bool VoiceEnded(std::size_t slot) const override;
    double VoicePlayed(std::size_t slot) const override { return channels_[slot].played; }
    void Advance(float seconds) override;

    std::vector<Channel> channels_;
};

}  // namespace platform
