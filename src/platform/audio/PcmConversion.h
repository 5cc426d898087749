#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <SDL.h>

namespace platform {

/// Converts interleaved PCM between sample formats, channel counts and rates; none when SDL refuses
/// (SDL_GetError says why). Needs no open sound device.
std::optional<std::vector<std::uint8_t>> ConvertPcm(std::span<const std::uint8_t> bytes,
                                                    const SDL_AudioSpec& from, const SDL_AudioSpec& to);

}  // namespace platform
