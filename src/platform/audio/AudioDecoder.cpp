#include "platform/audio/AudioDecoder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include <SDL.h>

// The header's ready-made file callbacks are unused statics; ours read from memory.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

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

/// Where vorbisfile reads: the whole file, already in memory.
struct MemoryStream {
    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;

    static std::size_t Read(void* into, std::size_t size, std::size_t count, void* source) {
        auto& stream = *static_cast<MemoryStream*>(source);
        if (size == 0) return 0;
        const std::size_t items = std::min(count, (stream.bytes.size() - stream.position) / size);
        std::memcpy(into, stream.bytes.data() + stream.position, items * size);
        stream.position += items * size;
        return items;
    }
    static int Seek(void* source, ogg_int64_t offset, int whence) {
        auto& stream = *static_cast<MemoryStream*>(source);
        const auto size = static_cast<ogg_int64_t>(stream.bytes.size());
        const ogg_int64_t base = whence == SEEK_CUR   ? static_cast<ogg_int64_t>(stream.position)
                                 : whence == SEEK_END ? size
                                                      : 0;
        if (offset < -base || offset > size - base) return -1;
        stream.position = static_cast<std::size_t>(base + offset);
        return 0;
    }
    static long Tell(void* source) { return static_cast<long>(static_cast<MemoryStream*>(source)->position); }
};

std::string VorbisErrorText(int error) {
    switch (error) {
        case OV_ENOTVORBIS:
            return "not a readable Ogg Vorbis stream: it holds no Vorbis audio";
        case OV_EVERSION:
            return "the stream uses an unsupported Vorbis version";
        case OV_HOLE:
            return "the stream is damaged: pages are missing or corrupt";
        default:
            return "not a readable Ogg Vorbis stream (error " + std::to_string(error) + ")";
    }
}

/// Decodes every packet to the end. Grown block by block rather than sized from the stream's stated
/// length, which broken data may overstate; a chained stream that changes its channel count is refused,
/// since a clip has one layout.
bool ReadAllSamples(OggVorbis_File& file, int channels, std::vector<std::int16_t>& samples,
                    std::string& failure) {
    constexpr int kBigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
    std::array<char, 16384> block{};
    int link = 0;
    while (true) {
        const long read = ov_read(&file, block.data(), static_cast<int>(block.size()), kBigEndian,
                                  sizeof(std::int16_t), 1, &link);
        if (read == 0) return true;
        if (read < 0) {
            failure = VorbisErrorText(static_cast<int>(read));
            return false;
        }
        if (ov_info(&file, link)->channels != channels) {
            failure = "the stream changes its channel count";
            return false;
        }
        const std::size_t start = samples.size();
        samples.resize(start + static_cast<std::size_t>(read) / sizeof(std::int16_t));
        std::memcpy(samples.data() + start, block.data(), static_cast<std::size_t>(read));
    }
}

constexpr std::size_t kRiffHeader = 12;
constexpr std::size_t kChunkHeader = 8;

/// Why a RIFF file is cut short, or empty when every chunk fits. SDL allocates a chunk's stated length
/// before reading it, so a few bytes claiming 4 GB would ask for 4 GB.
std::string ChunkOverrun(std::span<const std::uint8_t> bytes) {
    for (std::size_t at = kRiffHeader; at + kChunkHeader <= bytes.size();) {
        const std::uint32_t length =
            static_cast<std::uint32_t>(bytes[at + 4]) | static_cast<std::uint32_t>(bytes[at + 5]) << 8 |
            static_cast<std::uint32_t>(bytes[at + 6]) << 16 | static_cast<std::uint32_t>(bytes[at + 7]) << 24;
        if (length > bytes.size() - at - kChunkHeader) {
            const std::string id(reinterpret_cast<const char*>(bytes.data() + at), 4);
            return "the file is truncated: its '" + id + "' chunk claims " + std::to_string(length) +
                   " bytes, more than the file holds";
        }
        at += kChunkHeader + length + (length & 1u);  // chunks are padded to an even length
    }
    return {};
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
    if (std::string overrun = ChunkOverrun(bytes); !overrun.empty()) {
        failure = std::move(overrun);
        return std::nullopt;
    }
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
    MemoryStream stream{bytes};
    OggVorbis_File file;
    const ov_callbacks callbacks{&MemoryStream::Read, &MemoryStream::Seek, nullptr, &MemoryStream::Tell};
    if (const int error = ov_open_callbacks(&stream, &file, nullptr, 0, callbacks); error != 0) {
        failure = VorbisErrorText(error);
        return std::nullopt;
    }
    const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> owned(&file, &ov_clear);
    if (!EndsWithLastOggPage(bytes)) {
        failure = "the file is truncated";
        return std::nullopt;
    }
    const vorbis_info* info = ov_info(&file, -1);
    std::vector<std::int16_t> samples;
    if (!ReadAllSamples(file, info->channels, samples, failure)) return std::nullopt;
    return Pcm{static_cast<int>(info->rate), info->channels, std::move(samples)};
}

}  // namespace platform
