/*
 * Simulates playback by keeping one record per voice slot: starting a voice fills the record,
 * Advance adds elapsed time to it, and VoiceEnded compares that time with the clip's length.
 */
#include "platform/audio/NullAudioBackend.h"

namespace platform {

NullAudioBackend::NullAudioBackend(std::size_t voiceCount)
    : AudioBackend(voiceCount), channels_(voiceCount) {}

float NullAudioBackend::AppliedGain(AudioVoice voice) const {
    const auto slot = SlotOf(voice);
    return slot ? channels_[*slot].gain : 0.0f;
}

bool NullAudioBackend::StartVoice(std::size_t slot, const std::shared_ptr<const AudioClip>& clip, bool loop,
                                  float gain, bool paused) {
    // Replaces the whole record, so the new voice starts at 0 seconds played.
    channels_[slot] = Channel{true, loop, paused, gain, clip->Length(), 0.0};
    return true;
}

bool NullAudioBackend::VoiceEnded(std::size_t slot) const {
    const Channel& channel = channels_[slot];
    // A looping voice keeps counting past its length and ends only through StopVoice.
    return !channel.active || (!channel.loop && channel.played >= channel.length);
}

void NullAudioBackend::Advance(float seconds) {
    for (Channel& channel : channels_) {
        if (channel.active && !channel.paused) channel.played += seconds;
    }
}

}  // namespace platform
