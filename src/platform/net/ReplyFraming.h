#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// What a reply's header lines say about where its body ends: at a length the server announced, at the
/// last chunk of a chunked body, or (with neither) where the connection closes. Read from plain header
/// lines, so a reply is judged whole the same way whichever backend carried it.
class ReplyFraming {
public:
    /// One header line, with or without its line break. A status line starts a new reply's headers: the
    /// next hop of a redirect, or the reply after an interim one.
    void Read(std::string_view line);

    /// The reply's status line ("HTTP/1.1 200 OK"), empty before one arrived.
    const std::string& statusLine() const { return statusLine_; }
    std::optional<std::uint64_t> announcedLength() const { return length_; }
    bool chunked() const { return chunked_; }

    /// Why a body of `received` bytes is not the whole reply, empty when it is. `endReached`: the backend
    /// saw the body end as its framing says (a chunked body's last chunk).
    std::string Incomplete(std::size_t received, bool endReached) const;

private:
    std::string statusLine_;
    std::optional<std::uint64_t> length_;
    bool chunked_ = false;
};

}  // namespace platform
