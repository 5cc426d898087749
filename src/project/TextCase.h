#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace VantrelInteractive::Shared {

/// Lower-cases ASCII letters only, whatever the locale: keywords and brand names are ASCII.
inline std::string ToLowerAscii(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lowered;
}

}  // namespace VantrelInteractive::Shared
