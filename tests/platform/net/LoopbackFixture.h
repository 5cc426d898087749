#pragma once

#include <httplib.h>

#include <atomic>
#include <string>
#include <string_view>

#include "HttpListener.h"
#include "support/EngineFixture.h"

namespace testing_support {

/// A headless engine beside an HTTP server on 127.0.0.1 with a free port: a test adds its handlers to
/// `server`, then calls Listen. `Stall` is a handler that holds its reply until the test ends.
class LoopbackFixture : public EngineFixture {
protected:
    LoopbackFixture();
    ~LoopbackFixture() override;

    void Listen();
    std::string Url(std::string_view path) const;
    /// Holds the connection open without answering, as a server that hangs does.
    httplib::Server::Handler Stall();
    /// A port nothing listens on.
    static int ClosedPort();

    httplib::Server server;

private:
    std::atomic<bool> released_{false};
    authors_server::HttpListener listener_{server};
};

}  // namespace testing_support
