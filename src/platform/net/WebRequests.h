#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/object/Engine.h"

namespace platform {

class WebBackend;
class WebTransfer;

/// The web requests of one engine. A backend (`WebBackend`) does the I/O; this service advances it once
/// per frame before routines resume and decides when each reply reaches its waiter. No thread of ours.
///
/// Timing, on the engine's real-time clock: a reply reaches its waiter in a later frame than its request
/// left, and no earlier than the engine's network latency after it left (`EngineSettings::netLatency`,
/// 0 unless set); a request whose reply is not in by its time-out fails with the time-out error then.
/// A window never waits for a reply. On a simulated clock (headless runs, tests) a frame waits for the
/// replies that are due, so a scripted run gives the same frames every time however fast the clock runs;
/// it waits at most the simulated time left before a reply's time-out: the server's own slowness counts
/// on top of the latency, and a reply that would come after the time-out is given up and fails at the
/// time-out. A reply not yet due is never waited for.
class WebRequests {
public:
    // First in the frame, so replies are in before routines and updates run.
    static constexpr FramePhase kPhase = FramePhase::Poll;

    /// On the build's own backend.
    explicit WebRequests(Engine& engine);
    WebRequests(Engine& engine, std::unique_ptr<WebBackend> backend);
    /// Aborts everything still in flight.
    ~WebRequests();
    WebRequests(const WebRequests&) = delete;
    WebRequests& operator=(const WebRequests&) = delete;

    void Send(std::shared_ptr<WebTransfer> transfer);
    /// Ends an in-flight transfer now, with `reason` as its error text.
    void Abort(WebTransfer& transfer, std::string reason);

    std::size_t InFlight() const { return active_.size(); }

    /// The frame's poll: aborts what nobody waits for any more, moves the I/O on, delivers the replies
    /// that are due and times out what passed its deadline.
    void RunPhase();

private:
    void AbortAbandoned();
    void Settle();
    void WaitForDueReplies();
    bool Due(const WebTransfer& transfer) const;
    bool PastDeadline(const WebTransfer& transfer) const;
    void End(WebTransfer& transfer);
    void Remove(WebTransfer& transfer);

    Engine& engine_;
    std::unique_ptr<WebBackend> backend_;
    std::vector<std::shared_ptr<WebTransfer>> active_;
};

}  // namespace platform
