// WAV and Ogg Vorbis sounds through the engine's decoder.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "FuzzWorkspace.h"
#include "platform/audio/AudioDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzWorkspace::Get();
    std::string failure;
    const auto pcm = platform::AudioDecoder::Decode(std::span(data, size), failure);
    if (!pcm) {
        fuzzing::Require(!failure.empty(), "a refused sound says why");
        return 0;
    }
    fuzzing::Require(pcm->sampleRate > 0 && pcm->channels > 0, "a decoded sound has a rate and channels");
    // Samples of all channels share one list, so stereo with 8 samples passes and with 7 leaves
    // half a frame (7 % 2 = 1). The check above must come first, since zero channels would divide
    // by zero here.
    fuzzing::Require(pcm->samples.size() % static_cast<std::size_t>(pcm->channels) == 0, "whole frames");
    return 0;
}
