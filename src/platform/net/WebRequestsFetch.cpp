#include <algorithm>

#include "platform/log/Log.h"
#include "platform/net/WebRequests.h"
#include "platform/net/WebTransfer.h"
#include "platform/object/Engine.h"

// The browser build's web requests: the browser does the I/O between frames and never blocks, so the
// poll only hands each answered request its outcome. A page has no simulated clock to wait for.
namespace platform {

WebRequests::WebRequests(Engine& engine) : engine_(engine), multi_(nullptr) {}

WebRequests::~WebRequests() {
    while (!active_.empty()) Abort(*active_.back(), "aborted: the engine shut down");
}

void WebRequests::Send(std::shared_ptr<WebTransfer> transfer) {
    transfer->sent = true;
    if (!transfer->Start()) {
        Log::Warning("Web request " + transfer->Describe() + " failed: " + transfer->error);
        return;
    }
    transfer->service = this;
    transfer->sentFrame = engine_.clock().frameCount;
    active_.push_back(std::move(transfer));
}

void WebRequests::Abort(WebTransfer& transfer, std::string reason) {
    Log::Info("Web request " + transfer.Describe() + " " + reason);
    transfer.Cancel(std::move(reason));
    Remove(transfer);
}

void WebRequests::Remove(WebTransfer& transfer) {
    transfer.Close();
    transfer.service = nullptr;
    std::erase_if(active_, [&](const auto& held) { return held.get() == &transfer; });
}

void WebRequests::RunPhase() {
    AbortAbandoned();
    FinishCompleted();
}

void WebRequests::AbortAbandoned() {
    const auto abandoned = [](const auto& transfer) {
        return transfer->awaitingScheduler != nullptr &&
               !transfer->awaitingScheduler->IsRunning(transfer->awaiting);
    };
    while (true) {
        const auto it = std::ranges::find_if(active_, abandoned);
        if (it == active_.end()) return;
        Abort(**it, "aborted: the routine waiting for it stopped");
    }
}

void WebRequests::FinishCompleted() {
    while (true) {
        const auto it = std::ranges::find_if(active_, [](const auto& transfer) { return transfer->replied; });
        if (it == active_.end()) return;
        // Held here: Remove drops the service's reference, and the requester may already have let go.
        const std::shared_ptr<WebTransfer> held = *it;
        held->Finish();
        Remove(*held);
        if (!held->error.empty()) Log::Warning("Web request " + held->Describe() + " failed: " + held->error);
    }
}

}  // namespace platform
