#pragma once

#include <optional>
#include <string_view>

namespace platform {

/// Linear RGBA colour, each channel 0…1. Authored as "#RRGGBB", "#RRGGBBAA" or [r, g, b, a].
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    bool operator==(const Color&) const = default;

    /// "#RRGGBB" or "#RRGGBBAA" (alpha 1 when absent); none for anything else.
    static std::optional<Color> FromHex(std::string_view text);
};

}  // namespace platform
