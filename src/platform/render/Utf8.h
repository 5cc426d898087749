#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    /// Decodes the code point at `position` and moves past it; a malformed sequence yields kReplacement
    /// and skips one byte, so broken text still lays out.
    static char32_t Next(std::string_view text, std::size_t& position);
};

}  // namespace platform
