/*
 * Holds a backend's reply until delivery, then settles it into status, body and error; delivering
 * and cancelling both empty the hold and set `done`.
 */
#include "platform/net/WebTransfer.h"

#include <span>

#include "platform/storage/AtomicFile.h"

namespace platform {

WebTransfer::WebTransfer(std::string method, std::string url, std::string body)
    : method(std::move(method)), url(std::move(url)), requestBody(std::move(body)) {}

void WebTransfer::Arrive(WebReply reply) {
    arrival_ = std::move(reply);
}

// Requires `arrived()`: the held reply is moved out, so a second call would have nothing to read.
void WebTransfer::Deliver() {
    WebReply reply = std::move(*arrival_);
    arrival_.reset();
    done = true;
    status = reply.status;
    if (!reply.failure.empty()) {
        error = std::move(reply.failure);
        return;
    }
    // Stored before the status check, so a 404 keeps its body beside the error but writes no
    // download file.
    received = std::move(reply.body);
    if (status >= 400) {
        error = reply.statusLine.empty() ? "HTTP status " + std::to_string(status) : reply.statusLine;
        return;
    }
    if (downloadFile) StoreDownload();
}

void WebTransfer::StoreDownload() {
    const auto bytes = std::as_bytes(std::span(received.data(), received.size()));
    if (!AtomicFile::Replace(*downloadFile, bytes)) error = "cannot write " + downloadFile->string();
}

void WebTransfer::TimeOut() {
    Cancel("Operation timed out after " + std::to_string(timeout.count()) + " milliseconds");
}

void WebTransfer::Cancel(std::string reason) {
    arrival_.reset();
    done = true;
    error = std::move(reason);
    received.clear();
}

}  // namespace platform
