#include "platform/net/FetchBackend.h"

#include <emscripten.h>
#include <emscripten/fetch.h>

#include <cstring>
#include <string_view>

#include "platform/net/ServerAddress.h"
#include "platform/net/WebReply.h"
#include "platform/net/WebTransfer.h"

namespace platform {
namespace {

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

std::unique_ptr<WebBackend> WebBackend::Platform() {
    return std::make_unique<FetchBackend>();
}

/// One transfer's fetch and what the browser has told of its reply so far.
struct FetchBackend::Exchange {
    explicit Exchange(WebTransfer& transfer) : transfer(transfer) {}
    ~Exchange() { Close(); }
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    void Close() {
        if (fetch == nullptr) return;
        StopAndClose(fetch);
        fetch = nullptr;
    }
    void Record(emscripten_fetch_t& answer, bool transportFailed);

    static Exchange* Owner(emscripten_fetch_t* fetch) { return static_cast<Exchange*>(fetch->userData); }
    static void OnReply(emscripten_fetch_t* fetch);
    static void OnFailure(emscripten_fetch_t* fetch);
    static void OnProgress(emscripten_fetch_t* fetch);

    WebTransfer& transfer;
    emscripten_fetch_t* fetch = nullptr;
    std::optional<std::chrono::milliseconds> limit;
    double startedMs = 0.0;
    bool overLimit = false;
    /// The browser's callbacks came: the reply (or its failure) waits for the next poll.
    std::optional<WebReply> reply;
};

void FetchBackend::Exchange::OnReply(emscripten_fetch_t* fetch) {
    if (Exchange* exchange = Owner(fetch)) exchange->Record(*fetch, false);
}

void FetchBackend::Exchange::OnFailure(emscripten_fetch_t* fetch) {
    // An error status still carries the server's reply; status 0 means none came.
    if (Exchange* exchange = Owner(fetch)) exchange->Record(*fetch, fetch->status == 0);
}

void FetchBackend::Exchange::OnProgress(emscripten_fetch_t* fetch) {
    Exchange* exchange = Owner(fetch);
    if (exchange == nullptr) return;
    const std::size_t bodyLimit = exchange->transfer.bodyLimit;
    const std::uint64_t loaded = fetch->dataOffset + fetch->numBytes;
    if (loaded <= bodyLimit && fetch->totalBytes <= bodyLimit) return;
    // A reply without a length can grow past the limit too: it is stopped as soon as it does.
    exchange->overLimit = true;
    exchange->Record(*fetch, true);
}

void FetchBackend::Exchange::Record(emscripten_fetch_t& answer, bool transportFailed) {
    WebReply recorded;
    const std::size_t bodyLimit = transfer.bodyLimit;
    recorded.status = transportFailed ? 0 : answer.status;
    if (overLimit || (!transportFailed && answer.numBytes > bodyLimit)) {
        recorded.failure = "reply body larger than the limit of " + std::to_string(bodyLimit) + " bytes";
    } else if (transportFailed) {
        const double elapsedMs = emscripten_get_now() - startedMs;
        recorded.failure =
            limit && elapsedMs >= static_cast<double>(limit->count())
                ? "Operation timed out after " + std::to_string(limit->count()) + " milliseconds"
                : "Failed to connect to " + transfer.url;
    } else {
        recorded.body.assign(answer.data, static_cast<std::size_t>(answer.numBytes));
        // The browser tells the status and its text, not the status line itself.
        const std::string_view text(answer.statusText);
        recorded.statusLine =
            "HTTP " + std::to_string(answer.status) + (text.empty() ? "" : " " + std::string(text));
    }
    reply = std::move(recorded);
    Close();
}

FetchBackend::~FetchBackend() = default;

std::optional<std::string> FetchBackend::Start(WebTransfer& transfer,
                                               std::optional<std::chrono::milliseconds> limit) {
    // Only web addresses: the browser would also read data: and blob: ones.
    if (!ServerAddress::IsWebAddress(transfer.url)) return "not a web address";
    auto exchange = std::make_unique<Exchange>(transfer);
    exchange->limit = limit;
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strncpy(attr.requestMethod, transfer.method.c_str(), sizeof(attr.requestMethod) - 1);
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = limit ? static_cast<std::uint32_t>(limit->count()) : 0;
    attr.userData = exchange.get();
    attr.onsuccess = &Exchange::OnReply;
    attr.onerror = &Exchange::OnFailure;
    attr.onprogress = &Exchange::OnProgress;
    static const char* const kFormHeaders[] = {"Content-Type", "application/x-www-form-urlencoded", nullptr};
    if (transfer.method == "POST") {
        attr.requestHeaders = kFormHeaders;
        attr.requestData = transfer.requestBody.data();
        attr.requestDataSize = transfer.requestBody.size();
    }
    exchange->startedMs = emscripten_get_now();
    exchange->fetch = emscripten_fetch(&attr, transfer.url.c_str());
    if (exchange->fetch == nullptr) return "cannot start the request";
    exchanges_[&transfer] = std::move(exchange);
    return std::nullopt;
}

void FetchBackend::Stop(WebTransfer& transfer) {
    exchanges_.erase(&transfer);
}

void FetchBackend::Advance() {
    for (auto it = exchanges_.begin(); it != exchanges_.end();) {
        Exchange& exchange = *it->second;
        if (!exchange.reply) {
            ++it;
            continue;
        }
        exchange.transfer.Arrive(std::move(*exchange.reply));
        it = exchanges_.erase(it);
    }
}

bool FetchBackend::Wait(std::chrono::milliseconds /*most*/) {
    return false;
}

}  // namespace platform
