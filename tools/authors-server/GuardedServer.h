#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

#include "ConnectionStream.h"

namespace authors_server {

class ConnectionQueue;

/// cpp-httplib's server, held against clients that connect and wait, drip their requests or send
/// endless bodies. The library serves one connection per worker thread from accept to close, so a
/// client that sends nothing holds a worker; here a connection reaches a worker only once its whole
/// request head has arrived, within the keep-alive time-out, and goes back to waiting between requests.
/// The library's own settings keep their meaning: the read time-out bounds a body, the write time-out
/// each part of a reply, the keep-alive count and time-out the requests per connection and the wait for
/// each, the payload maximum every body (declared, chunked or unannounced). A body that is too large gets
/// 413 and one sent compressed 415, and the connection closes. No address holds more connections than
/// its cap; the listen queue is as long as the system allows.
class GuardedServer : public httplib::Server {
public:
    using LogSink = std::function<void(const std::string&)>;
    /// A request head larger than this is not read on (431).
    static constexpr std::size_t kMaxHeadBytes = 32 * 1024;
    /// Room for a burst of players behind one carrier's address, not for a flood of thousands.
    static constexpr std::size_t kConnectionsPerAddress = 512;

    explicit GuardedServer(LogSink log);

    /// Worker threads serving requests; read when listening starts.
    void SetWorkers(std::size_t workers) { workers_ = workers; }
    std::size_t workers() const { return workers_; }
    /// Connections one address may hold at once; more are answered 503 and closed. May change while
    /// serving.
    void SetConnectionsPerAddress(std::size_t connections) { perAddress_ = connections; }
    std::size_t connectionsPerAddress() const { return perAddress_; }
    /// Every request waits this long between its arrival and a worker, holding no thread meanwhile.
    void SetReplyDelay(std::chrono::milliseconds delay) { delay_ = delay; }
    std::chrono::milliseconds replyDelay() const { return delay_; }

    /// The library's settings as the connections apply them.
    ConnectionStream::Limits StreamLimits() const;
    std::chrono::seconds keepAliveTimeout() const { return std::chrono::seconds(keep_alive_timeout_sec_); }
    std::size_t keepAliveMaxCount() const { return keep_alive_max_count_; }

    /// Serves one request of a connection through the library; false when the connection is done.
    bool Serve(ConnectionStream& stream, bool last, bool& closed);
    void Log(const std::string& line) const { log_(line); }

private:
    bool process_and_close_socket(socket_t socket) override;
    /// The status a request's body is refused with before any of it is read, or 0.
    int BodyRefusal(const httplib::Request& request) const;

    LogSink log_;
    std::size_t workers_;
    std::atomic<std::size_t> perAddress_{kConnectionsPerAddress};
    std::chrono::milliseconds delay_{0};
    ConnectionQueue* queue_ = nullptr;
};

}  // namespace authors_server
