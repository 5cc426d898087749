#include "HttpListener.h"

#include <chrono>

namespace authors_server {

int HttpListener::Listen(const std::string& host, int port) {
    Stop();
    // Replies go out as headers and body in two writes; without this the body waits for the peer's
    // delayed acknowledgement, some 40 ms per request on loopback.
    server_.set_tcp_nodelay(true);
    const int bound =
        port == 0 ? server_.bind_to_any_port(host) : (server_.bind_to_port(host, port) ? port : -1);
    if (bound <= 0) return -1;
    host_ = host;
    port_ = bound;
    ended_ = false;
    thread_ = std::thread([this] {
        server_.listen_after_bind();
        ended_ = true;
    });
    // stop() only reaches a server that is running: wait for the thread to get there.
    while (!server_.is_running() && !ended_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return port_;
}

void HttpListener::Stop() {
    if (!thread_.joinable()) return;
    server_.stop();
    thread_.join();
    port_ = -1;
}

std::string HttpListener::Address() const {
    return "http://" + host_ + ":" + std::to_string(port_);
}

}  // namespace authors_server
