#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace platform {

/// SHA-256 digests as 64 lower-case hex characters; an empty string only if the crypto library fails
/// (logged).
class Sha256 {
public:
    static std::string Hex(std::span<const std::byte> bytes);
    static std::string Hex(std::string_view text);
};

}  // namespace platform
