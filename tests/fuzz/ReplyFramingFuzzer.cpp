// A reply's header lines as a server sends them, then its body: the first byte says whether the backend
// saw the body end as its framing says, the header lines run to the first empty line and the rest is the
// body. Whatever the headers, the verdict on the body agrees with what they were read to announce.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzWorkspace.h"
#include "platform/net/ReplyFraming.h"

namespace {

bool Whole(const platform::ReplyFraming& framing, std::size_t received, bool endReached) {
    if (framing.chunked()) return endReached;
    const auto length = framing.announcedLength();
    return !length || *length == received;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool endReached = (data[0] & 1) != 0;
    std::string_view text = fuzzing::AsText(data + 1, size - 1);
    platform::ReplyFraming framing;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end == std::string_view::npos ? text.size() : end + 1);
        text.remove_prefix(line.size());
        if (line == "\n" || line == "\r\n") break;
        framing.Read(line);
    }
    const std::size_t received = text.size();
    const std::string incomplete = framing.Incomplete(received, endReached);
    fuzzing::Require(incomplete.empty() == Whole(framing, received, endReached),
                     "a body is judged whole exactly when it matches its framing");
    fuzzing::Require(incomplete.empty() || incomplete.find(std::to_string(received)) != std::string::npos,
                     "a cut body's reason says how much arrived");
    fuzzing::Require(framing.statusLine().empty() || framing.statusLine().starts_with("HTTP/"),
                     "the status line is one that started a reply");
    return 0;
}
