#pragma once

#include <map>
#include <memory>

#include "platform/net/WebBackend.h"

namespace platform {

/// Web requests on one libcurl multi handle: curl's own threads resolve names, the exchanges move on in
/// `Advance`, and each finished one hands its reply to its transfer. Every exchange verifies TLS peers,
/// speaks only HTTP(S), follows at most `WebTransfer::kMaxRedirects` redirects and stops a body above the
/// transfer's limit.
class CurlBackend final : public WebBackend {
public:
    CurlBackend();
    ~CurlBackend() override;
    CurlBackend(const CurlBackend&) = delete;
    CurlBackend& operator=(const CurlBackend&) = delete;

    std::optional<std::string> Start(WebTransfer& transfer,
                                     std::optional<std::chrono::milliseconds> limit) override;
    void Stop(WebTransfer& transfer) override;
    void Advance() override;
    bool Wait(std::chrono::milliseconds most) override;

private:
    struct Exchange;

    void* multi_;  ///< the CURLM handle, kept out of this header
    std::map<const WebTransfer*, std::unique_ptr<Exchange>> exchanges_;
};

}  // namespace platform
