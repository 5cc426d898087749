#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/time/Routine.h"

namespace platform {

class WebForm;
class WebTransfer;

/// One web request: a GET or a form POST, sent through the current engine's `WebRequests`, then polled
/// (`isDone`) or awaited from a routine (`co_await request;`, which sends it if that has not happened).
/// Every request has a time-out (30 s unless set), verifies TLS peers, follows at most 5 redirects and
/// refuses a reply body above its limit (64 MiB unless set).
///
/// The request owns its transfer: destroying it aborts what is in flight and frees its connection, so a
/// request kept by a component, or living in a routine, ends with its object or its scene. A routine
/// that stops while awaiting a request aborts it too. A moved-from request may only be assigned or
/// destroyed.
class WebRequest {
public:
    static WebRequest Get(std::string url);
    /// A POST whose body is the form, application/x-www-form-urlencoded, fields in their order.
    static WebRequest Post(std::string url, const WebForm& form);

    WebRequest(WebRequest&&) noexcept;
    WebRequest& operator=(WebRequest&&) noexcept;
    ~WebRequest();

    // Settings; they take effect when the request is sent.
    /// Seconds of real time from sending to the end of the reply (simulated on a simulated clock, where
    /// the engine's network latency counts too); must be above 0.
    void SetTimeout(double seconds);
    void SetBodyLimit(std::size_t bytes);
    /// Stores a successful reply's body in this file, replacing it atomically: a failed or cut download
    /// never leaves a partial file under that name. The body stays readable through `bytes()` too.
    void SetDownloadFile(std::filesystem::path file);

    void Send();
    /// Ends the request now; `error()` then says it was aborted.
    void Abort();

    bool isDone() const;
    /// Empty on success; otherwise the transport failure ("Failed to connect …", a time-out, the body
    /// limit, an unwritable download file) or the error status line ("HTTP/1.1 404 Not Found").
    const std::string& error() const;
    /// The reply's HTTP status, 0 when none arrived.
    long responseCode() const;
    /// The reply body; empty after a transport failure. An error status keeps the body the server sent.
    std::string_view text() const;
    std::span<const std::byte> bytes() const;

    /// "GET <url>" or "POST <url>", as the log names the request.
    std::string Describe() const;
    /// Logs a warning that the reply came but is not what its reader expects: `problem` says what is
    /// wrong with it, `consequence` what the reader does instead.
    void WarnUnexpectedReply(std::string_view problem, std::string_view consequence) const;

    bool await_ready();
    void await_suspend(Routine::Handle routine);
    void await_resume() const noexcept {}

private:
    explicit WebRequest(std::shared_ptr<WebTransfer> transfer);
    bool Configurable() const;

    std::shared_ptr<WebTransfer> transfer_;
};

}  // namespace platform
