/*
 * Collects name and value pairs and joins them into one encoded form body. Both halves are
 * encoded, so a "&" or "=" inside them cannot pass for a separator.
 */
#include "platform/net/WebForm.h"

namespace platform {
namespace {

bool StaysAsIs(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*' ||
           c == '-' || c == '.' || c == '_';
}

}  // namespace

void WebForm::AddField(std::string name, std::string value) {
    fields_.emplace_back(std::move(name), std::move(value));
}

std::string WebForm::Encode() const {
    std::string body;
    for (const auto& [name, value] : fields_) {
        // Even an empty first field leaves "=" in the body, so an empty body does mean the first
        // field.
        if (!body.empty()) body += '&';
        body += EncodeComponent(name);
        body += '=';
        body += EncodeComponent(value);
    }
    return body;
}

std::string WebForm::EncodeComponent(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char ch : text) {
        // Unsigned, so that the shift below stays within 0 to 15: byte 0xC3 becomes "%C3".
        const auto c = static_cast<unsigned char>(ch);
        if (StaysAsIs(c)) {
            encoded += ch;
        } else if (c == ' ') {
            encoded += '+';
        } else {
            encoded += '%';
            encoded += kHex[c >> 4];
            encoded += kHex[c & 0x0F];
        }
    }
    return encoded;
}

}  // namespace platform
