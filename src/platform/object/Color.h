#pragma once

namespace platform {

/// Linear RGBA colour, each channel 0…1. Authored as "#RRGGBB", "#RRGGBBAA" or [r, g, b, a].
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    bool operator==(const Color&) const = default;
};

}  // namespace platform
