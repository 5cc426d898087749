#pragma once

#ifdef __EMSCRIPTEN__
struct emscripten_fetch_t;
#else
#include <curl/curl.h>
#endif

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/net/ReplyFraming.h"
#include "platform/time/Coroutine.h"

namespace platform {

class RoutineScheduler;
class WebRequests;

/// One request's curl handle (the browser's fetch in the web build), settings and outcome, shared by its
/// `WebRequest` and the engine's `WebRequests` while it is in flight.
class WebTransfer {
public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{30'000};
    static constexpr std::size_t kDefaultBodyLimit = std::size_t{64} << 20;
    static constexpr long kMaxRedirects = 5;

    WebTransfer(std::string method, std::string url, std::string body);
    ~WebTransfer();
    WebTransfer(const WebTransfer&) = delete;
    WebTransfer& operator=(const WebTransfer&) = delete;

#ifdef __EMSCRIPTEN__
    /// Starts the browser's fetch; its callbacks record the reply, which `Finish` settles in the frame's
    /// poll. False when the browser refuses (then the transfer is finished).
    bool Start();
    /// Settles the outcome the fetch's callbacks recorded, as the curl build does from curl's result.
    void Finish();
#else
    /// A configured curl handle, or nullptr when curl refuses one (then the transfer is finished).
    CURL* Open();
    /// Settles the outcome from curl's result: transport errors, a reply cut short of what its headers
    /// announced, error statuses, the size limit and the download file all end here.
    void Finish(CURLcode code);
#endif
    /// Ends a transfer that will never complete, with `reason` as its error text.
    void Cancel(std::string reason);
    /// Frees the curl handle once the multi handle has let go of it (in the browser: aborts the fetch).
    void Close();

    std::string Describe() const {
        return method + " " + url;
    }

    // Set before sending.
    std::string method;
    std::string url;
    std::string requestBody;
    std::chrono::milliseconds timeout = kDefaultTimeout;
    std::size_t bodyLimit = kDefaultBodyLimit;
    std::optional<std::filesystem::path> downloadFile;

    // While in flight.
#ifdef __EMSCRIPTEN__
    emscripten_fetch_t* fetch = nullptr;
    /// The browser's callbacks came: the reply (or its failure) waits for the next poll.
    bool replied = false;
#else
    CURL* easy = nullptr;
#endif
    WebRequests* service = nullptr;
    std::uint64_t sentFrame = 0;
    /// The routine waiting for this transfer; once it stops (its object destroyed or deactivated, its
    /// scene unloaded) nobody can read the reply, so the transfer is aborted.
    RoutineScheduler* awaitingScheduler = nullptr;
    Coroutine awaiting;

    // Outcome.
    bool sent = false;
    bool done = false;
    long status = 0;
    std::string error;
    std::string received;

private:
    void StoreDownload();

#ifdef __EMSCRIPTEN__
    static void OnReply(emscripten_fetch_t* fetch);
    static void OnFailure(emscripten_fetch_t* fetch);
    static void OnProgress(emscripten_fetch_t* fetch);
    void Record(emscripten_fetch_t& fetch, bool transportFailed);

    double startedMs_ = 0.0;
    std::string transportError_;
    /// The browser tells the status and its text, not the status line itself.
    std::string statusLine_;
#else
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
    std::string TransportError(CURLcode code) const;

    char curlError_[CURL_ERROR_SIZE] = {};
    ReplyFraming framing_;
#endif
    bool overLimit_ = false;
};

}  // namespace platform
