/*
 * Hashes bytes with one OpenSSL call and spells the digest as hex; the text overload passes its
 * characters through the same path.
 */
#include "platform/storage/Sha256.h"

#include <openssl/evp.h>

#include <array>

#include "platform/log/Log.h"

namespace platform {

std::string Sha256::Hex(std::span<const std::byte> bytes) {
    // Room for OpenSSL's longest digest; SHA-256 fills 32 bytes, and `length` keeps the rest out
    // of the hex.
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) {
        Log::Error("Sha256: the digest of " + std::to_string(bytes.size()) + " bytes failed");
        return {};
    }
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (const unsigned char byte : std::span(digest).first(length)) {
        // High four bits first: 0xA3 gives "a3".
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0x0F];
    }
    return hex;
}

std::string Sha256::Hex(std::string_view text) {
    return Hex(std::as_bytes(std::span(text.data(), text.size())));
}

}  // namespace platform
