#pragma once

#include <cstdint>
#include <vector>

namespace platform {

/// Decoded pixels, 4 bytes per pixel (RGBA8), rows from top to bottom: `rgba.size() == width * height * 4`.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

}  // namespace platform
