#include "LoopbackFixture.h"

#include <chrono>
#include <thread>

#include "platform/net/WebRequests.h"

namespace testing_support {

LoopbackFixture::LoopbackFixture() {
    // The engine's connections outlive the server; one request per connection lets it stop at once
    // instead of waiting out their keep-alive.
    server.set_keep_alive_max_count(1);
    engine().Start<platform::WebRequests>();
}

LoopbackFixture::~LoopbackFixture() {
    // Stalled handlers must return before the server can stop.
    released_ = true;
    listener_.Stop();
}

void LoopbackFixture::Listen() {
    ASSERT_GT(listener_.Listen("127.0.0.1", 0), 0);
}

std::string LoopbackFixture::Url(std::string_view path) const {
    return listener_.Address() + std::string(path);
}

httplib::Server::Handler LoopbackFixture::Stall() {
    return [this](const httplib::Request&, httplib::Response& response) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!released_ && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        response.set_content("too late", "text/plain");
    };
}

int LoopbackFixture::ClosedPort() {
    httplib::Server probe;
    authors_server::HttpListener listener(probe);
    const int port = listener.Listen("127.0.0.1", 0);
    listener.Stop();
    return port;
}

}  // namespace testing_support
