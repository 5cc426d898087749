#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class WebTransfer;

/// The I/O under the engine's web requests: it carries each transfer to its server and back and hands
/// over the reply (`WebTransfer::Arrive`). It knows nothing of frames, clocks or waiters: when a reply
/// reaches its waiter, and when a request has timed out, is `WebRequests`' decision.
class WebBackend {
public:
    /// The build's own I/O (libcurl on the desktop).
    static std::unique_ptr<WebBackend> Platform();

    virtual ~WebBackend() = default;

    /// Starts the exchange. `limit` bounds it in real time (none: the caller ends it). Answers why the
    /// exchange cannot start, or none when it is under way.
    virtual std::optional<std::string> Start(WebTransfer& transfer,
                                             std::optional<std::chrono::milliseconds> limit) = 0;
    /// Drops the exchange of a transfer that no longer needs it; nothing when it has none.
    virtual void Stop(WebTransfer& transfer) = 0;
    /// Moves every exchange on without blocking; those that ended get their reply.
    virtual void Advance() = 0;
    /// Blocks up to `most` for network activity; false when the backend cannot wait.
    virtual bool Wait(std::chrono::milliseconds most) = 0;
};

}  // namespace platform
