#include "platform/audio/AudioDecoder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <memory>
#include <string_view>

#include <SDL.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "platform/audio/PcmConversion.h"

namespace platform {
namespace {

constexpr std::size_t kOggPageHeader = 27;
constexpr std::uint8_t kOggEndOfStream = 0x04;

/// Whether the bytes end exactly with a whole Ogg page flagged as the stream's last: the decoder itself
/// stops quietly at a cut, so without this a truncated file would play as a shorter clip.
bool EndsWithLastOggPage(std::span<const std::uint8_t> bytes) {
    for (std::size_t at = bytes.size() >= kOggPageHeader ? bytes.size() - kOggPageHeader + 1 : 0; at-- > 0;) {
        if (std::memcmp(bytes.data() + at, "OggS", 4) != 0) continue;
        const std::size_t segments = bytes[at + 26];
        if (at + kOggPageHeader + segments > bytes.size()) continue;
        std::size_t end = at + kOggPageHeader + segments;
        for (std::size_t s = 0; s < segments; ++s) end += bytes[at + kOggPageHeader + s];
        if (end == bytes.size()) return (bytes[at + 5] & kOggEndOfStream) != 0;
    }
    return false;
}

const char* VorbisErrorText(int error) {
    switch (error) {
        case VORBIS_unexpected_eof:
            return "the file is truncated";
        case VORBIS_outofmem:
            return "out of memory";
        case VORBIS_feature_not_supported:
            return "the stream uses an unsupported feature";
        case VORBIS_too_many_channels:
            return "too many channels";
        default:
            return "not a readable Ogg Vorbis stream";
    }
}

}  // namespace

std::optional<AudioDecoder::Pcm> AudioDecoder::Decode(std::span<const std::uint8_t> bytes,
                                                      std::string& failure) {
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        failure = "the file is too large";
        return std::nullopt;
    }
    const std::string_view magic(reinterpret_cast<const char*>(bytes.data()),
                                 std::min<std::size_t>(bytes.size(), 12));
    if (magic.size() == 12 && magic.starts_with("RIFF") && magic.substr(8) == "WAVE")
        return DecodeWav(bytes, failure);
    if (magic.starts_with("OggS")) return DecodeOgg(bytes, failure);
    failure = "neither a WAV nor an Ogg file";
    return std::nullopt;
}

std::optional<AudioDecoder::Pcm> AudioDecoder::DecodeWav(std::span<const std::uint8_t> bytes,
                                                         std::string& failure) {
    // The default drops a cut-off tail silently; a file cut short is broken content here.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    SDL_AudioSpec source{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &source, &buffer,
                       &length) == nullptr) {
        failure = SDL_GetError();
        return std::nullopt;
    }
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(buffer, &SDL_FreeWAV);
    SDL_AudioSpec target = source;
    target.format = AUDIO_S16SYS;
    const auto converted = ConvertPcm({owned.get(), length}, source, target);
    if (!converted) {
        failure = SDL_GetError();
        return std::nullopt;
    }
    std::vector<std::int16_t> samples(converted->size() / sizeof(std::int16_t));
    std::memcpy(samples.data(), converted->data(), samples.size() * sizeof(std::int16_t));
    return Pcm{source.freq, source.channels, std::move(samples)};
}

std::optional<AudioDecoder::Pcm> AudioDecoder::DecodeOgg(std::span<const std::uint8_t> bytes,
                                                         std::string& failure) {
    int error = 0;
    const std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)> vorbis(
        stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr),
        &stb_vorbis_close);
    if (!vorbis) {
        failure = VorbisErrorText(error);
        return std::nullopt;
    }
    if (!EndsWithLastOggPage(bytes)) {
        failure = VorbisErrorText(VORBIS_unexpected_eof);
        return std::nullopt;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
    // Grown block by block rather than sized from the stream's stated length, which broken data may
    // overstate.
    std::vector<std::int16_t> samples;
    std::array<short, 8192> block{};
    while (true) {
        const int frames = stb_vorbis_get_samples_short_interleaved(vorbis.get(), info.channels, block.data(),
                                                                    static_cast<int>(block.size()));
        if (frames <= 0) break;
        samples.insert(samples.end(), block.begin(), block.begin() + frames * info.channels);
    }
    if (const int late = stb_vorbis_get_error(vorbis.get()); late != VORBIS__no_error) {
        failure = VorbisErrorText(late);
        return std::nullopt;
    }
    return Pcm{static_cast<int>(info.sample_rate), info.channels, std::move(samples)};
}

}  // namespace platform
