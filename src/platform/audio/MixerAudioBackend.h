#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <SDL_mixer.h>

#include "platform/audio/AudioBackend.h"

namespace platform {

/// The sound device through SDL_mixer, one mixer channel per voice. Each clip is converted to the device's
/// format once, on its first play, and kept while the clip lives. SDL_mixer is process-wide: one at a time.
class MixerAudioBackend final : public AudioBackend {
public:
    /// None (logged with SDL's reason) when no sound device opens, so the caller can fall back to
    /// NullAudioBackend; also none while another one is open.
    static std::unique_ptr<MixerAudioBackend> Open(std::size_t voiceCount = 32);
    ~MixerAudioBackend() override;

private:
    struct Key {};
    struct Device;

public:
    /// Reserved for Open, which owns the device first.
    MixerAudioBackend(Key, std::unique_ptr<Device> device, std::size_t voiceCount);

private:
    /// Closes SDL_mixer and the audio subsystem once the voices and clips are gone.
    struct Device {
        SDL_AudioSpec layout{};
        ~Device();
    };

    struct ChunkFreer {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct Converted {
        std::weak_ptr<const AudioClip> clip;
        std::vector<std::uint8_t> pcm;
        std::unique_ptr<Mix_Chunk, ChunkFreer> chunk;
    };

    bool StartVoice(std::size_t slot, const std::shared_ptr<const AudioClip>& clip, bool loop, float gain,
                    bool paused) override;
    void StopVoice(std::size_t slot) override;
    void PauseVoice(std::size_t slot, bool paused) override;
    void SetVoiceGain(std::size_t slot, float gain) override;
    bool VoiceEnded(std::size_t slot) const override;
    double VoicePlayed(std::size_t slot) const override;
    void Advance(float) override {}

    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    static void CountPlayed(int channel, void* stream, int bytes, void* counter);

    std::unique_ptr<Device> device_;
    std::map<const AudioClip*, Converted> converted_;
    /// Bytes each channel has mixed, counted on the audio thread; the play position without a clock.
    std::vector<std::atomic<std::uint64_t>> played_;
};

}  // namespace platform
