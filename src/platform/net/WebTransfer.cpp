#include "platform/net/WebTransfer.h"

#include <span>

#include "platform/storage/AtomicFile.h"

namespace platform {

WebTransfer::WebTransfer(std::string method, std::string url, std::string body)
    : method(std::move(method)), url(std::move(url)), requestBody(std::move(body)) {}

WebTransfer::~WebTransfer() {
    Close();
}

void WebTransfer::StoreDownload() {
    const auto bytes = std::as_bytes(std::span(received.data(), received.size()));
    if (!AtomicFile::Replace(*downloadFile, bytes)) error = "cannot write " + downloadFile->string();
}

void WebTransfer::Cancel(std::string reason) {
    done = true;
    error = std::move(reason);
    received.clear();
}

}  // namespace platform
