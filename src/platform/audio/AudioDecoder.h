#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

/// Turns a whole WAV or Ogg Vorbis file, told apart by its content, into interleaved signed 16-bit samples.
/// Needs no sound device. A file cut short is refused rather than played in part.
class AudioDecoder {
public:
    struct Pcm {
        int sampleRate = 0;
        int channels = 0;
        std::vector<std::int16_t> samples;
    };

    /// None when the bytes are of another format or broken; `failure` then says why, for the log.
    static std::optional<Pcm> Decode(std::span<const std::uint8_t> bytes, std::string& failure);

private:
    static std::optional<Pcm> DecodeWav(std::span<const std::uint8_t> bytes, std::string& failure);
    static std::optional<Pcm> DecodeOgg(std::span<const std::uint8_t> bytes, std::string& failure);
};

}  // namespace platform
