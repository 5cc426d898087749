/*
 * Learns from a reply's header lines, read one at a time, how its body is framed, then judges
 * whether the bytes received are the whole of it. The verdict rests on the headers read so far, so
 * the last header line must be read before it is asked for.
 */
#include "platform/net/ReplyFraming.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace platform {
namespace {

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
    return lowered;
}

// The whole value must be one decimal number: empty text, "12, 12", "+5" or a number beyond 64
// bits gives none, and the reply then counts as announcing no length.
std::optional<std::uint64_t> Length(std::string_view value) {
    std::uint64_t length = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
    if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
    return length;
}

}  // namespace

void ReplyFraming::Read(std::string_view line) {
    line = Trimmed(line);
    // Without the reset, a redirect's length of 154 would be held against the page it leads to.
    if (line.starts_with("HTTP/")) {
        *this = {};
        statusLine_ = line;
        return;
    }
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) return;
    const std::string name = Lowered(Trimmed(line.substr(0, colon)));
    const std::string_view value = Trimmed(line.substr(colon + 1));
    if (name == "content-length") {
        length_ = Length(value);
    } else if (name == "transfer-encoding") {
        // The last coding applied is the one that frames the body.
        const std::string codings = Lowered(value);
        // "gzip, chunked" counts as chunked, "chunked, gzip" does not.
        chunked_ = codings.ends_with("chunked");
    }
}

std::string ReplyFraming::Incomplete(std::size_t received, bool endReached) const {
    // A chunked body carries its own end; a length beside it is to be ignored.
    if (chunked_) {
        if (endReached) return {};
        return "the reply ended after " + std::to_string(received) + " bytes, before its last chunk";
    }
    // Too many bytes fail as well as too few: 500 announced accepts exactly 500.
    if (length_ && received != *length_) {
        return "the reply ended after " + std::to_string(received) + " of the " + std::to_string(*length_) +
               " bytes announced";
    }
    return {};
}

}  // namespace platform
