#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/net/WebReply.h"
#include "platform/time/Coroutine.h"

namespace platform {

class RoutineScheduler;
class WebRequests;

/// One request's settings, bookkeeping and outcome, shared by its `WebRequest` and the engine's
/// `WebRequests` while it is in flight. Whatever backend carries it, a reply reaches the waiter only
/// through `Deliver`, when `WebRequests` finds it due.
class WebTransfer {
public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{30'000};
    static constexpr std::size_t kDefaultBodyLimit = std::size_t{64} << 20;
    static constexpr long kMaxRedirects = 5;

    WebTransfer(std::string method, std::string url, std::string body);

    /// The backend's reply; held, unseen by the waiter, until `Deliver`.
    void Arrive(WebReply reply);
    bool arrived() const { return arrival_.has_value(); }
    /// Hands the held reply over: error statuses and the download file settle here.
    void Deliver();
    /// Ends the request without its reply: the time-out passed before the reply was due.
    void TimeOut();
    /// Ends a transfer that will never complete, with `reason` as its error text.
    void Cancel(std::string reason);

    std::string Describe() const { return method + " " + url; }

    // Set before sending.
    std::string method;
    std::string url;
    std::string requestBody;
    std::chrono::milliseconds timeout = kDefaultTimeout;
    std::size_t bodyLimit = kDefaultBodyLimit;
    std::optional<std::filesystem::path> downloadFile;

    // While in flight, kept by `WebRequests` on the engine's real-time clock.
    WebRequests* service = nullptr;
    std::uint64_t sentFrame = 0;
    double dueAt = 0.0;     ///< the earliest time the reply may reach its waiter (sent + latency)
    double deadline = 0.0;  ///< sent + time-out
    /// The reply was given up: it could not arrive before the deadline, which will end the request.
    bool givenUp = false;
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

    std::optional<WebReply> arrival_;
};

}  // namespace platform
