/*
 * Pushes one whole buffer through a temporary SDL audio stream: put, flush, then read everything
 * back.
 */
#include "platform/audio/PcmConversion.h"

#include <limits>
#include <memory>

namespace platform {

std::optional<std::vector<std::uint8_t>> ConvertPcm(std::span<const std::uint8_t> bytes,
                                                    const SDL_AudioSpec& from, const SDL_AudioSpec& to) {
    // SDL counts bytes in an int, so a larger size would not survive the casts below. Setting
    // SDL's error lets callers explain this refusal like SDL's own.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        SDL_SetError("%zu bytes of audio is more than one conversion takes", bytes.size());
        return std::nullopt;
    }
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
        SDL_NewAudioStream(from.format, from.channels, from.freq, to.format, to.channels, to.freq),
        &SDL_FreeAudioStream);
    if (!stream) return std::nullopt;
    if (SDL_AudioStreamPut(stream.get(), bytes.data(), static_cast<int>(bytes.size())) != 0)
        return std::nullopt;
    // The stream may hold back the last samples while it waits for more input; without the flush
    // the end of the sound could be missing.
    if (SDL_AudioStreamFlush(stream.get()) != 0) return std::nullopt;
    std::vector<std::uint8_t> converted(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream.get())));
    const int got = SDL_AudioStreamGet(stream.get(), converted.data(), static_cast<int>(converted.size()));
    if (got < 0) return std::nullopt;
    converted.resize(static_cast<std::size_t>(got));
    return converted;
}

}  // namespace platform
