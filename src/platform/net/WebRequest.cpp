/*
 * Gives callers a handle on one web request, whose settings and outcome both live in a shared
 * transfer. Settings count until sending, when the transfer goes to the running engine's
 * `WebRequests`, which holds it too until it ends. The handle then reads the result from that same
 * transfer, and an awaiting routine sleeps until it is done.
 */
#include "platform/net/WebRequest.h"

#include <chrono>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/net/WebForm.h"
#include "platform/net/WebRequests.h"
#include "platform/net/WebTransfer.h"
#include "platform/object/Engine.h"
#include "platform/time/RoutineState.h"

namespace platform {

WebRequest::WebRequest(std::shared_ptr<WebTransfer> transfer) : transfer_(std::move(transfer)) {}

WebRequest WebRequest::Get(std::string url) {
    return WebRequest(std::make_shared<WebTransfer>("GET", std::move(url), std::string()));
}

WebRequest WebRequest::Post(std::string url, const WebForm& form) {
    return WebRequest(std::make_shared<WebTransfer>("POST", std::move(url), form.Encode()));
}

WebRequest::WebRequest(WebRequest&&) noexcept = default;

WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
    if (this != &other) {
        // The service shares ownership of an active transfer, so dropping the pointer alone would
        // leave the old exchange running with no handle to it.
        Abort();
        transfer_ = std::move(other.transfer_);
    }
    return *this;
}

WebRequest::~WebRequest() {
    Abort();
}

bool WebRequest::Configurable() const {
    if (!transfer_->sent) return true;
    Log::Warning("Web request " + transfer_->Describe() + ": settings changed after sending are ignored");
    return false;
}

void WebRequest::SetTimeout(double seconds) {
    if (!Configurable()) return;
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused too.
    if (!(seconds > 0.0) || !std::isfinite(seconds)) {
        Log::Warning("Web request " + transfer_->Describe() + ": a time-out must be above 0 seconds, not " +
                     std::to_string(seconds) + "; keeping " +
                     std::to_string(transfer_->timeout.count() / 1000.0) + " s");
        return;
    }
    // Rounded up: a time-out below a millisecond would otherwise mean none at all to curl.
    const auto ms = static_cast<long long>(std::ceil(seconds * 1000.0));
    // 0.0004 s is 0.4 ms and becomes 1 ms; 1.5 s becomes 1500 ms.
    transfer_->timeout = std::chrono::milliseconds(ms);
}

void WebRequest::SetBodyLimit(std::size_t bytes) {
    if (Configurable()) transfer_->bodyLimit = bytes;
}

void WebRequest::SetDownloadFile(std::filesystem::path file) {
    if (Configurable()) transfer_->downloadFile = std::move(file);
}

void WebRequest::Send() {
    if (transfer_->sent) {
        Log::Warning("Web request " + transfer_->Describe() +
                     " was already sent; sending it again is ignored");
        return;
    }
    if (!Engine::HasCurrent()) {
        // The service normally marks the transfer as sent; done here, it makes later settings and
        // sends warn and change nothing.
        transfer_->sent = true;
        transfer_->Cancel("no engine is running to send it");
        Log::Error("Web request " + transfer_->Describe() + " failed: " + transfer_->error);
        return;
    }
    Engine::Current().Service<WebRequests>().Send(transfer_);
}

void WebRequest::Abort() {
    // The pointer is null after a move, and `service` is set only from a successful start until
    // the transfer ends, so aborting a finished request leaves its result alone.
    if (transfer_ && transfer_->service != nullptr) transfer_->service->Abort(*transfer_, "aborted");
}

bool WebRequest::isDone() const {
    return transfer_->done;
}
const std::string& WebRequest::error() const {
    return transfer_->error;
}
long WebRequest::responseCode() const {
    return transfer_->status;
}
std::string_view WebRequest::text() const {
    // The view points into the transfer's own buffer: copy the text to keep it beyond the request.
    return transfer_->received;
}
std::span<const std::byte> WebRequest::bytes() const {
    return std::as_bytes(std::span(transfer_->received.data(), transfer_->received.size()));
}

std::string WebRequest::Describe() const {
    return transfer_->Describe();
}

void WebRequest::WarnUnexpectedReply(std::string_view problem, std::string_view consequence) const {
    Log::Warning("Web request " + Describe() + ": the reply is not what was expected (" +
                 std::string(problem) + "); " + std::string(consequence));
}

bool WebRequest::await_ready() {
    if (!transfer_->sent) Send();
    return transfer_->done;
}

void WebRequest::await_suspend(Routine::Handle routine) {
    RoutineState& state = *routine.promise().state;
    // The scheduler and routine id let `WebRequests` notice that the routine has stopped and abort
    // the transfer. There is room for one waiter: a second routine awaiting the same request
    // replaces the first here.
    transfer_->awaitingScheduler = state.scheduler;
    transfer_->awaiting = Coroutine{state.id};
    // The condition holds its own share of the transfer, so it can still be checked after the
    // request is moved or destroyed.
    state.condition = [transfer = transfer_] { return transfer->done; };
    state.SetWait(RoutineWait::Condition);
}

}  // namespace platform
