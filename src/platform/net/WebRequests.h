#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/object/Engine.h"

namespace platform {

class WebTransfer;

/// The web requests of one engine on one curl multi handle: curl does the I/O, this service advances it
/// once per frame before routines resume and hands each finished request its outcome. No thread of ours.
///
/// On a simulated clock (headless runs, tests) that poll waits for every request sent in an earlier frame
/// (each up to its time-out), so a request sent in frame n is complete when frame n + 1 polls it, however
/// fast the clock runs: a scripted run gives the same frames every time. A window never waits.
class WebRequests {
public:
    // First in the frame, so replies are in before routines and updates run.
    static constexpr FramePhase kPhase = FramePhase::Poll;

    explicit WebRequests(Engine& engine);
    /// Aborts everything still in flight.
    ~WebRequests();
    WebRequests(const WebRequests&) = delete;
    WebRequests& operator=(const WebRequests&) = delete;

    void Send(std::shared_ptr<WebTransfer> transfer);
    /// Ends an in-flight transfer now, with `reason` as its error text.
    void Abort(WebTransfer& transfer, std::string reason);

    std::size_t InFlight() const { return active_.size(); }

    /// The frame's poll: aborts what nobody waits for any more, moves curl on, finishes what completed.
    void RunPhase();

private:
    void AbortAbandoned();
    void Perform();
    void FinishCompleted();
    bool HasEarlierFrameRequests() const;
    void Remove(WebTransfer& transfer);

    Engine& engine_;
    void* multi_;  ///< the CURLM handle, kept out of this header
    std::vector<std::shared_ptr<WebTransfer>> active_;
};

}  // namespace platform
