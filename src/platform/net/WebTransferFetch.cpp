#include <emscripten.h>
#include <emscripten/fetch.h>

#include <cstring>
#include <string_view>

#include "platform/net/ServerAddress.h"
#include "platform/net/WebTransfer.h"

// The browser build's transfer on the browser's fetch. Its callbacks come from the browser's event loop
// between frames, on the one thread there is; they only record the reply, which the next poll settles,
// so replies reach the game in the same phase as on the desktop.
namespace platform {
namespace {

WebTransfer* Owner(emscripten_fetch_t* fetch) {
    return static_cast<WebTransfer*>(fetch->userData);
}

// emscripten 3.1.6 frees a closed fetch without stopping its request, whose events would then write
// into freed memory: the request is stopped first, after which it sends no event.
EM_JS(void, StopRequest, (unsigned id), {
    var request = Fetch.xhrs[id - 1];
    if (request) request.abort();
});

void StopAndClose(emscripten_fetch_t* fetch) {
    fetch->userData = nullptr;
    StopRequest(fetch->id);
    emscripten_fetch_close(fetch);
}

}  // namespace

bool WebTransfer::Start() {
    // Only web addresses: the browser would also read data: and blob: ones.
    if (!ServerAddress::IsWebAddress(url)) {
        Cancel("not a web address");
        return false;
    }
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strncpy(attr.requestMethod, method.c_str(), sizeof(attr.requestMethod) - 1);
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<std::uint32_t>(timeout.count());
    attr.userData = this;
    attr.onsuccess = &WebTransfer::OnReply;
    attr.onerror = &WebTransfer::OnFailure;
    attr.onprogress = &WebTransfer::OnProgress;
    static const char* const kFormHeaders[] = {"Content-Type", "application/x-www-form-urlencoded", nullptr};
    if (method == "POST") {
        attr.requestHeaders = kFormHeaders;
        attr.requestData = requestBody.data();
        attr.requestDataSize = requestBody.size();
    }
    startedMs_ = emscripten_get_now();
    fetch = emscripten_fetch(&attr, url.c_str());
    if (fetch == nullptr) Cancel("cannot start the request");
    return fetch != nullptr;
}

void WebTransfer::Close() {
    if (fetch == nullptr) return;
    StopAndClose(fetch);
    fetch = nullptr;
}

void WebTransfer::OnReply(emscripten_fetch_t* fetch) {
    if (WebTransfer* transfer = Owner(fetch)) transfer->Record(*fetch, false);
}

void WebTransfer::OnFailure(emscripten_fetch_t* fetch) {
    // An error status still carries the server's reply; status 0 means none came.
    if (WebTransfer* transfer = Owner(fetch)) transfer->Record(*fetch, fetch->status == 0);
}

void WebTransfer::OnProgress(emscripten_fetch_t* fetch) {
    WebTransfer* transfer = Owner(fetch);
    if (transfer == nullptr) return;
    const std::uint64_t loaded = fetch->dataOffset + fetch->numBytes;
    if (loaded <= transfer->bodyLimit && fetch->totalBytes <= transfer->bodyLimit) return;
    // A reply without a length can grow past the limit too: it is stopped as soon as it does.
    transfer->overLimit_ = true;
    transfer->Record(*fetch, true);
}

void WebTransfer::Record(emscripten_fetch_t& reply, bool transportFailed) {
    status = transportFailed ? 0 : reply.status;
    if (overLimit_ || (!transportFailed && reply.numBytes > bodyLimit)) {
        transportError_ = "reply body larger than the limit of " + std::to_string(bodyLimit) + " bytes";
    } else if (transportFailed) {
        const double elapsedMs = emscripten_get_now() - startedMs_;
        transportError_ =
            elapsedMs >= static_cast<double>(timeout.count())
                ? "Operation timed out after " + std::to_string(timeout.count()) + " milliseconds"
                : "Failed to connect to " + url;
    } else {
        received.assign(reply.data, static_cast<std::size_t>(reply.numBytes));
        const std::string_view text(reply.statusText);
        statusLine_ = "HTTP " + std::to_string(reply.status) + (text.empty() ? "" : " " + std::string(text));
    }
    replied = true;
    Close();
}

void WebTransfer::Finish() {
    done = true;
    if (!transportError_.empty()) {
        error = transportError_;
        received.clear();
        return;
    }
    if (status >= 400) {
        error = statusLine_;
        return;
    }
    if (downloadFile) StoreDownload();
}

}  // namespace platform
