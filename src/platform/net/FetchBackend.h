#pragma once

#include <map>
#include <memory>

#include "platform/net/WebBackend.h"

struct emscripten_fetch_t;

namespace platform {

/// Web requests on the browser's fetch, for the browser build. Its callbacks come from the browser's
/// event loop between frames, on the one thread there is; they only record the reply, which `Advance`
/// hands over in the next poll, so replies reach the game in the same phase as on the desktop. A page
/// cannot block, so it never waits; a page has no simulated clock that would ask it to.
class FetchBackend final : public WebBackend {
public:
    FetchBackend() = default;
    ~FetchBackend() override;
    FetchBackend(const FetchBackend&) = delete;
    FetchBackend& operator=(const FetchBackend&) = delete;

    std::optional<std::string> Start(WebTransfer& transfer,
                                     std::optional<std::chrono::milliseconds> limit) override;
    void Stop(WebTransfer& transfer) override;
    void Advance() override;
    bool Wait(std::chrono::milliseconds most) override;

private:
    struct Exchange;

    std::map<const WebTransfer*, std::unique_ptr<Exchange>> exchanges_;
};

}  // namespace platform
