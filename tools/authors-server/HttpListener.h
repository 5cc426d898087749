#pragma once

#include <httplib.h>

#include <atomic>
#include <string>
#include <thread>

namespace authors_server {

/// Runs an HTTP server on its own thread, bound before the thread starts, so the port is known (and
/// connectable) as soon as Listen returns. Tests give port 0 and read the free port it took.
class HttpListener {
public:
    explicit HttpListener(httplib::Server& server) : server_(server) {}
    ~HttpListener() { Stop(); }
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;

    /// Binds `host`:`port` (0: a free port) and starts serving; the bound port, or -1 when binding fails.
    int Listen(const std::string& host, int port);
    /// Stops accepting, lets running handlers end and joins the thread.
    void Stop();
    /// "http://host:port" of the bound server.
    std::string Address() const;

private:
    httplib::Server& server_;
    std::thread thread_;
    std::string host_;
    int port_ = -1;
    std::atomic<bool> ended_{false};
};

}  // namespace authors_server
