#include "platform/net/WebRequests.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "platform/log/Log.h"
#include "platform/net/WebBackend.h"
#include "platform/net/WebTransfer.h"
#include "platform/object/Engine.h"

namespace platform {
namespace {

// How long one wait for network activity may block before the loop looks at its requests again.
constexpr std::chrono::milliseconds kWaitSlice{100};

double Seconds(std::chrono::milliseconds duration) {
    return std::chrono::duration<double>(duration).count();
}

}  // namespace

WebRequests::WebRequests(Engine& engine) : WebRequests(engine, WebBackend::Platform()) {}

WebRequests::WebRequests(Engine& engine, std::unique_ptr<WebBackend> backend)
    : engine_(engine), backend_(std::move(backend)) {}

WebRequests::~WebRequests() {
    while (!active_.empty()) Abort(*active_.back(), "aborted: the engine shut down");
}

void WebRequests::Send(std::shared_ptr<WebTransfer> transfer) {
    transfer->sent = true;
    // On a simulated clock real time says nothing of the deadline: this service ends the request there.
    const auto limit = engine_.settings().simulatedClock ? std::nullopt : std::optional(transfer->timeout);
    if (auto refused = backend_->Start(*transfer, limit)) {
        transfer->Cancel(std::move(*refused));
        Log::Warning("Web request " + transfer->Describe() + " failed: " + transfer->error);
        return;
    }
    const Clock& clock = engine_.clock();
    transfer->service = this;
    transfer->sentFrame = clock.frameCount;
    transfer->dueAt = clock.unscaledTime + Seconds(engine_.settings().netLatency);
    transfer->deadline = clock.unscaledTime + Seconds(transfer->timeout);
    active_.push_back(std::move(transfer));
}

void WebRequests::Abort(WebTransfer& transfer, std::string reason) {
    Log::Info("Web request " + transfer.Describe() + " " + reason);
    // Must come before Remove, which may drop the last reference and destroy the transfer.
    transfer.Cancel(std::move(reason));
    Remove(transfer);
}

void WebRequests::Remove(WebTransfer& transfer) {
    backend_->Stop(transfer);
    transfer.service = nullptr;
    std::erase_if(active_, [&](const auto& held) { return held.get() == &transfer; });
}

void WebRequests::RunPhase() {
    AbortAbandoned();
    backend_->Advance();
    Settle();
    if (engine_.settings().simulatedClock) WaitForDueReplies();
}

void WebRequests::AbortAbandoned() {
    const auto abandoned = [](const auto& transfer) {
        return transfer->awaitingScheduler != nullptr &&
               !transfer->awaitingScheduler->IsRunning(transfer->awaiting);
    };
    // Abort erases from active_ and so invalidates the iterator; each round searches again from
    // the start.
    while (true) {
        const auto it = std::ranges::find_if(active_, abandoned);
        if (it == active_.end()) return;
        Abort(**it, "aborted: the routine waiting for it stopped");
    }
}

bool WebRequests::Due(const WebTransfer& transfer) const {
    const Clock& clock = engine_.clock();
    return transfer.sentFrame < clock.frameCount && clock.unscaledTime + kTimeEpsilon >= transfer.dueAt;
}

bool WebRequests::PastDeadline(const WebTransfer& transfer) const {
    return engine_.clock().unscaledTime + kTimeEpsilon >= transfer.deadline;
}

void WebRequests::Settle() {
    std::vector<std::shared_ptr<WebTransfer>> ending;
    for (const auto& transfer : active_) {
        if ((transfer->arrived() && Due(*transfer)) || PastDeadline(*transfer)) ending.push_back(transfer);
    }
    for (const auto& transfer : ending) End(*transfer);
}

void WebRequests::End(WebTransfer& transfer) {
    // A reply due after the time-out is too late, however early the server sent it.
    const bool inTime = transfer.dueAt <= transfer.deadline + kTimeEpsilon;
    if (transfer.arrived() && Due(transfer) && inTime) {
        transfer.Deliver();
    } else {
        transfer.TimeOut();
    }
    Remove(transfer);
    if (!transfer.error.empty())
        Log::Warning("Web request " + transfer.Describe() + " failed: " + transfer.error);
}

void WebRequests::WaitForDueReplies() {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const double now = engine_.clock().unscaledTime;
    while (true) {
        // The frame's clock stands still while it waits, so the server's own time comes on top of the
        // latency: a reply may take only the simulated time left before its deadline.
        const double waited = std::chrono::duration<double>(Clock::now() - start).count();
        std::optional<double> longest;
        for (const auto& transfer : active_) {
            if (transfer->arrived() || transfer->givenUp || !Due(*transfer)) continue;
            const double left = transfer->deadline - now - waited;
            if (left <= 0.0) {
                // It fails at its deadline, in simulated time, like every other time-out.
                transfer->givenUp = true;
                backend_->Stop(*transfer);
                continue;
            }
            longest = std::min(longest.value_or(left), left);
        }
        if (!longest) return;
        const auto slice =
            std::chrono::ceil<std::chrono::milliseconds>(std::chrono::duration<double>(*longest));
        if (!backend_->Wait(std::min(slice, kWaitSlice))) {
            Log::Error("Web requests: waiting for replies failed; this frame goes on without them");
            return;
        }
        backend_->Advance();
        Settle();
    }
}

}  // namespace platform
