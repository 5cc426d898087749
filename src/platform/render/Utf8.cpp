/*
 * Decodes UTF-8 one code point at a time: the lead byte gives the sequence length and the top
 * bits, and each continuation byte adds six more.
 */
#include "platform/render/Utf8.h"

namespace platform {

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

// The caller must pass a position inside the text, since the lead byte is read unchecked.
char32_t Utf8::Next(std::string_view text, std::size_t& position) {
    const auto lead = static_cast<unsigned char>(text[position]);
    int length = 1;
    char32_t value = lead;
    if (lead >= 0xF0 && lead < 0xF8) {
        length = 4;
        value = lead & 0x07;
    } else if (lead >= 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else if (lead >= 0xC2) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0x80) {
        ++position;
        return kReplacement;
    }
    // Leads from 0xF8 up fell into the three-byte branch above and are turned away here, as are
    // sequences cut off by the text's end.
    if (lead >= 0xF8 || position + length > text.size()) {
        ++position;
        return kReplacement;
    }
    for (int i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[position + i]);
        if (!IsContinuation(byte)) {
            ++position;
            return kReplacement;
        }
        // For C3 A9 this gives (0x03 << 6) | 0x29 = 0xE9.
        value = (value << 6) | (byte & 0x3F);
    }
    position += length;
    return value;
}

}  // namespace platform
