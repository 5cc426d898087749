/*
 * Turns hash-prefixed hex pairs into channels scaled by 255, giving none on any malformed pair.
 */
#include "platform/object/Color.h"

#include <charconv>

namespace platform {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.empty() || text.front() != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        unsigned value = 0;
        const char* first = text.data() + 1 + i * 2;
        auto [end, error] = std::from_chars(first, first + 2, value, 16);
        // `from_chars` stops at the first bad digit, so "1G" parses as 1 without error; only the
        // end check rejects it.
        if (error != std::errc{} || end != first + 2) return std::nullopt;
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace platform
