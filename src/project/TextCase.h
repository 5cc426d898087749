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

/// Upper-cases ASCII letters only, whatever the locale: enumerator names are ASCII.
inline std::string ToUpperAscii(std::string_view text) {
    std::string raised(text);
    std::transform(raised.begin(), raised.end(), raised.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return raised;
}

}  // namespace VantrelInteractive::Shared
