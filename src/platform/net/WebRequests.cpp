/*
 * Sends HTTP requests through curl and settles them from the engine's frame loop. Send opens a
 * transfer and puts it in active_, which holds a shared reference while curl works on it. RunPhase
 * then aborts those whose routine has stopped, lets curl move data and settles what finished. A
 * transfer leaves active_ only through Remove, which detaches its handle from curl before freeing
 * it.
 */
#include "platform/net/WebRequests.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/net/WebTransfer.h"
#include "platform/object/Engine.h"

namespace platform {
namespace {

CURLM* Multi(void* handle) {
    return static_cast<CURLM*>(handle);
}

CURLM* OpenMulti() {
    // Once per process: curl's global set-up is not safe to repeat while transfers exist.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised) {
        Log::Error("Web requests: curl could not be initialised; every request will fail");
        return nullptr;
    }
    return curl_multi_init();
}

// How long one wait for network activity may block before the loop checks its requests again.
constexpr int kWaitSliceMs = 100;

}  // namespace

WebRequests::WebRequests(Engine& engine) : engine_(engine), multi_(OpenMulti()) {}

// Each Abort erases its transfer from active_, so the loop ends; curl wants the easy handles
// detached before the multi handle is cleaned up.
WebRequests::~WebRequests() {
    while (!active_.empty()) Abort(*active_.back(), "aborted: the engine shut down");
    if (multi_ != nullptr) curl_multi_cleanup(Multi(multi_));
}

void WebRequests::Send(std::shared_ptr<WebTransfer> transfer) {
    transfer->sent = true;
    CURL* easy = multi_ != nullptr ? transfer->Open() : nullptr;
    if (easy == nullptr || curl_multi_add_handle(Multi(multi_), easy) != CURLM_OK) {
        // Such a transfer is done at once and never enters active_; this text replaces one that
        // Open may have set.
        transfer->Cancel("cannot start the request");
        Log::Warning("Web request " + transfer->Describe() + " failed: " + transfer->error);
        return;
    }
    transfer->service = this;
    transfer->sentFrame = engine_.clock().frameCount;
    active_.push_back(std::move(transfer));
}

void WebRequests::Abort(WebTransfer& transfer, std::string reason) {
    Log::Info("Web request " + transfer.Describe() + " " + reason);
    // Must come before Remove, which may drop the last reference and destroy the transfer.
    transfer.Cancel(std::move(reason));
    Remove(transfer);
}

void WebRequests::Remove(WebTransfer& transfer) {
    // curl requires this detach before Close frees the easy handle.
    if (transfer.easy != nullptr && multi_ != nullptr) curl_multi_remove_handle(Multi(multi_), transfer.easy);
    transfer.Close();
    transfer.service = nullptr;
    // Last, because the erased reference may be the one keeping the transfer alive.
    std::erase_if(active_, [&](const auto& held) { return held.get() == &transfer; });
}

void WebRequests::RunPhase() {
    if (multi_ == nullptr) return;
    AbortAbandoned();
    Perform();
    FinishCompleted();
    while (engine_.settings().simulatedClock && HasEarlierFrameRequests()) {
        if (curl_multi_poll(Multi(multi_), nullptr, 0, kWaitSliceMs, nullptr) != CURLM_OK) {
            Log::Error("Web requests: waiting for replies failed; this frame goes on without them");
            return;
        }
        Perform();
        FinishCompleted();
    }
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

void WebRequests::Perform() {
    int running = 0;
    if (!active_.empty()) curl_multi_perform(Multi(multi_), &running);
}

void WebRequests::FinishCompleted() {
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* owner = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
        auto& transfer = *static_cast<WebTransfer*>(owner);
        // Copied out, as the message does not outlive the detach in Remove.
        const CURLcode code = message->data.result;
        // Held here: Remove drops the service's reference, and the requester may already have let go.
        const auto keep = std::ranges::find_if(active_, [&](const auto& t) { return t.get() == &transfer; });
        if (keep == active_.end()) continue;
        const std::shared_ptr<WebTransfer> held = *keep;
        // Finish reads the status from the easy handle, so it has to run before Remove frees that
        // handle.
        transfer.Finish(code);
        Remove(transfer);
        if (!transfer.error.empty())
            Log::Warning("Web request " + transfer.Describe() + " failed: " + transfer.error);
    }
}

// In frame 8 a request sent in frame 7 counts and holds a simulated frame; one sent in frame 8
// does not.
bool WebRequests::HasEarlierFrameRequests() const {
    const std::uint64_t frame = engine_.clock().frameCount;
    return std::ranges::any_of(active_, [frame](const auto& t) { return t->sentFrame < frame; });
}

}  // namespace platform
