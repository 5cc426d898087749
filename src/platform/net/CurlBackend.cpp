/*
 * Runs web transfers side by side on one curl multi handle, without a thread per request. Start
 * wraps a transfer in an Exchange and hands it to curl; Advance lets curl move data, during which
 * the callbacks gather headers and body in that Exchange, then passes each finished reply to its
 * transfer and drops the Exchange. Wait only sleeps until there is something to do, so data moves
 * only while Advance is being called. curl holds raw pointers to the Exchange, which therefore
 * stays at one heap address until Stop has removed its handle.
 */
#include "platform/net/CurlBackend.h"

#include <curl/curl.h>

#include <string_view>

#include "platform/log/Log.h"
#include "platform/net/ReplyFraming.h"
#include "platform/net/WebTransfer.h"

namespace platform {
namespace {

CURLM* Multi(void* handle) {
    return static_cast<CURLM*>(handle);
}

// May return null, also when curl_multi_init fails; Start then refuses each request and Wait
// returns false.
CURLM* OpenMulti() {
    // Once per process: curl's global set-up is not safe to repeat while transfers exist.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised) {
        Log::Error("Web requests: curl could not be initialised; every request will fail");
        return nullptr;
    }
    return curl_multi_init();
}

}  // namespace

std::unique_ptr<WebBackend> WebBackend::Platform() {
    return std::make_unique<CurlBackend>();
}

/// One transfer's curl handle and what curl has told of its reply so far.
struct CurlBackend::Exchange {
    // The handle can be null; Start checks it before it calls Configure.
    explicit Exchange(WebTransfer& transfer) : transfer(transfer), easy(curl_easy_init()) {}
    // curl wants a handle taken out of the multi handle before it is cleaned up, so Stop removes
    // it before erasing the Exchange.
    ~Exchange() {
        if (easy != nullptr) curl_easy_cleanup(easy);
    }
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    void Configure(std::optional<std::chrono::milliseconds> limit);
    WebReply Reply(CURLcode code);
    std::string Failure(CURLcode code) const;

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);

    WebTransfer& transfer;
    CURL* easy;
    ReplyFraming framing;
    std::string body;
    bool overLimit = false;
    // curl writes its message here for as long as the handle exists, so the buffer has to live
    // beside it.
    char curlError[CURL_ERROR_SIZE] = {};
};

void CurlBackend::Exchange::Configure(std::optional<std::chrono::milliseconds> limit) {
    curl_easy_setopt(easy, CURLOPT_URL, transfer.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, curlError);
    // Keeps curl from using signals for its timeouts, which would disturb a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Bounds the whole transfer, redirects included, not just a silent gap. With no limit given,
    // curl's default of no time limit stays.
    if (limit) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limit->count()));
    // Only web addresses, also after a redirect: a server must not steer a request to a local file.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, WebTransfer::kMaxRedirects);
    // Both checks are needed: this one that the certificate leads to a known authority, the next
    // that it was issued for the host asked.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Stops a reply whose announced length is already too large; OnBody counts the bytes of the
    // others.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.bodyLimit));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Exchange::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Exchange::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    if (transfer.method == "POST") {
        // curl sends this body as application/x-www-form-urlencoded, which is what a form is.
        const std::string& form = transfer.requestBody;
        // The explicit size lets the form contain null bytes. curl does not copy the data set by
        // CURLOPT_POSTFIELDS, so `transfer.requestBody` must stay alive and unchanged until the
        // transfer ends.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(form.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, form.c_str());
    }
}

std::size_t CurlBackend::Exchange::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto& exchange = *static_cast<Exchange*>(self);
    const std::size_t bytes = size * count;
    // A reply without a length can still grow past the limit; returning short makes curl stop it.
    if (exchange.body.size() + bytes > exchange.transfer.bodyLimit) {
        // curl will report only a write error, so this flag is what lets Failure name the limit.
        // With a limit of 1000 bytes and 900 held, a chunk of 100 is kept and one of 101 ends up
        // here.
        exchange.overLimit = true;
        return 0;
    }
    exchange.body.append(data, bytes);
    return bytes;
}

std::size_t CurlBackend::Exchange::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto& exchange = *static_cast<Exchange*>(self);
    const std::size_t bytes = size * count;
    // curl passes one header line per call without a terminating null, so the view needs the
    // length.
    const std::string_view line(data, bytes);
    // Each hop of a redirect starts with its own status line; the last one is the reply's.
    if (line.starts_with("HTTP/")) exchange.body.clear();
    exchange.framing.Read(line);
    return bytes;
}

WebReply CurlBackend::Exchange::Reply(CURLcode code) {
    WebReply reply;
    // Read before the checks, so a failed reply carries its status too, or 0 if no response came.
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &reply.status);
    // Judged by the headers, not only by curl's word, so that every backend refuses a cut reply alike
    // and says the same about it.
    const std::string cut = framing.Incomplete(body.size(), code == CURLE_OK);
    if (code != CURLE_OK || !cut.empty()) {
        // The text about the cut is used only when curl saw a normal end or a partial file. After
        // a timeout the body may be short as well, but then curl's own reason says more.
        reply.failure =
            (code == CURLE_OK || code == CURLE_PARTIAL_FILE) && !cut.empty() ? cut : Failure(code);
        return reply;
    }
    reply.statusLine = framing.statusLine();
    // Empties the Exchange's body, so a successful reply can be taken once; Advance drops the
    // Exchange right after.
    reply.body = std::move(body);
    return reply;
}

std::string CurlBackend::Exchange::Failure(CURLcode code) const {
    if (overLimit || code == CURLE_FILESIZE_EXCEEDED)
        return "reply body larger than the limit of " + std::to_string(transfer.bodyLimit) + " bytes";
    // curl does not fill the buffer for every error, hence the general text as a fallback.
    return curlError[0] != '\0' ? std::string(curlError) : std::string(curl_easy_strerror(code));
}

CurlBackend::CurlBackend() : multi_(OpenMulti()) {}

// Each Stop erases one entry, which ends the loop, and the multi handle goes last, once no
// transfer is attached to it.
CurlBackend::~CurlBackend() {
    while (!exchanges_.empty()) Stop(exchanges_.begin()->second->transfer);
    if (multi_ != nullptr) curl_multi_cleanup(Multi(multi_));
}

std::optional<std::string> CurlBackend::Start(WebTransfer& transfer,
                                              std::optional<std::chrono::milliseconds> limit) {
    if (multi_ == nullptr) return "cannot start the request";
    auto exchange = std::make_unique<Exchange>(transfer);
    if (exchange->easy == nullptr) return "cannot create a transfer";
    exchange->Configure(limit);
    if (curl_multi_add_handle(Multi(multi_), exchange->easy) != CURLM_OK) return "cannot start the request";
    // Moves only the pointer; the Exchange keeps the address that Configure gave to curl. The
    // returns above leave no entry behind.
    exchanges_[&transfer] = std::move(exchange);
    return std::nullopt;
}

void CurlBackend::Stop(WebTransfer& transfer) {
    const auto it = exchanges_.find(&transfer);
    // A transfer that has finished or was never started is ignored.
    if (it == exchanges_.end()) return;
    curl_multi_remove_handle(Multi(multi_), it->second->easy);
    exchanges_.erase(it);
}

void CurlBackend::Advance() {
    if (exchanges_.empty()) return;
    int running = 0;
    // Does not block; OnHeader and OnBody run inside this call.
    curl_multi_perform(Multi(multi_), &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* owner = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
        auto& exchange = *static_cast<Exchange*>(owner);
        WebTransfer& transfer = exchange.transfer;
        transfer.Arrive(exchange.Reply(message->data.result));
        // Has to come last: removing the handle invalidates `message`, and the erase destroys
        // `exchange`. `transfer` was bound beforehand because it lives outside the Exchange.
        Stop(transfer);
    }
}

// Returns true when the time runs out as well as on activity. curl_multi_poll sleeps even with no
// transfers running, so a loop around it does not spin.
bool CurlBackend::Wait(std::chrono::milliseconds most) {
    if (multi_ == nullptr) return false;
    return curl_multi_poll(Multi(multi_), nullptr, 0, static_cast<int>(most.count()), nullptr) == CURLM_OK;
}

}  // namespace platform
