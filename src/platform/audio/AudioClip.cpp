/*
 * Builds immutable clips that voices share. FromResource finds a file and hands it to Load, which
 * reads it whole, decodes it and passes the samples to Create, where the layout is checked.
 * Reading and decoding report their reason through one failure string, which Load logs; on failure
 * the caller gets a null pointer.
 */
#include "platform/audio/AudioClip.h"

#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "platform/audio/AudioDecoder.h"
#include "platform/log/Log.h"
#include "platform/object/Resources.h"

namespace platform {
namespace {

/// Sound files are small; anything past this is not one of ours and is refused before it is read.
constexpr std::uintmax_t kLargestFile = 256u << 20;

std::optional<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& path, std::string& failure) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || !std::filesystem::is_regular_file(path, error)) {
        failure = "the file does not exist or cannot be read";
        return std::nullopt;
    }
    // Tested before the buffer is allocated, so an oversized file costs no memory. A file of
    // exactly the limit is accepted.
    if (size > kLargestFile) {
        failure = "the file is too large";
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    std::ifstream file(path, std::ios::binary);
    // Reading fewer bytes than the measured size counts as failure, for instance when the file
    // shrank in between. An empty file gets through here and is refused by the decoder.
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        failure = "the file cannot be read";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(const std::filesystem::path& path) {
    std::string failure;
    const std::optional<std::vector<std::uint8_t>> bytes = ReadFile(path, failure);
    // Decoding is skipped when reading failed, so the failure text from ReadFile survives for the
    // log.
    std::optional<AudioDecoder::Pcm> decoded = bytes ? AudioDecoder::Decode(*bytes, failure) : std::nullopt;
    if (!decoded) {
        Log::Error("Audio clip '" + path.string() + "' not loaded: " + failure);
        return nullptr;
    }
    return Create(path.stem().string(), decoded->sampleRate, decoded->channels, std::move(decoded->samples));
}

std::shared_ptr<const AudioClip> AudioClip::FromResource(Resources& resources, std::string_view path) {
    const std::optional<std::filesystem::path> file = resources.Locate(path, {".ogg", ".wav"});
    if (!file) {
        Log::Error("Audio clip '" + std::string(path) +
                   "' not found: no .ogg or .wav file of that name under " +
                   (resources.assetsRoot() / "Resources").string());
        return nullptr;
    }
    return Load(*file);
}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, int sampleRate, int channels,
                                                   std::vector<std::int16_t> samples) {
    // Frames and Length divide by these numbers, so neither may be zero. Requiring one whole frame
    // also keeps the length above zero, which the wrapping of a looped position needs. The channel
    // count is known to be positive before it is cast to unsigned.
    if (sampleRate <= 0 || channels <= 0 || samples.size() < static_cast<std::size_t>(channels)) {
        Log::Error("Audio clip '" + name + "' refused: " + std::to_string(samples.size()) + " samples in " +
                   std::to_string(channels) + " channels at " + std::to_string(sampleRate) + " Hz");
        return nullptr;
    }
    // Drops an incomplete last frame: 7 samples in 2 channels become 6, which is 3 frames.
    samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(channels));
    // make_shared needs a public constructor; the private Key type marks it as internal.
    return std::make_shared<const AudioClip>(Key{}, std::move(name), sampleRate, channels,
                                             std::move(samples));
}

AudioClip::AudioClip(Key, std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), samples_(std::move(samples)) {}

float AudioClip::Length() const {
    // 22050 frames at 44100 Hz give 0.5 seconds, whatever the channel count.
    return static_cast<float>(Frames()) / static_cast<float>(sampleRate_);
}

}  // namespace platform
