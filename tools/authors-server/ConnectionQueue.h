#pragma once

#include <httplib.h>

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "Connection.h"

namespace authors_server {

class GuardedServer;

/// The guarded server's connections for one run of its accept loop: one thread waits on every held
/// socket at once (epoll) until a whole request head is in, or a time-out drops the connection, and a
/// sized pool of workers serves the requests that are in. The library hands each accepted socket to
/// this queue; admitting it takes no worker.
class ConnectionQueue final : public httplib::TaskQueue {
public:
    explicit ConnectionQueue(GuardedServer& server);
    ~ConnectionQueue() override;
    ConnectionQueue(const ConnectionQueue&) = delete;
    ConnectionQueue& operator=(const ConnectionQueue&) = delete;

    /// Runs the library's job at once, on the accept thread: it only admits a socket.
    void enqueue(std::function<void()> job) override { job(); }
    /// Closes every waiting connection and lets the workers finish the requests they serve.
    void shutdown() override;

    /// Takes a freshly accepted socket, or answers 503 and closes it when its address holds its cap.
    void Admit(int socket);

private:
    using Held = std::shared_ptr<Connection>;

    void Poll();
    /// Reads what a waiting or draining connection sent; false once it is closed.
    bool ReadFrom(Connection& connection);
    void Sweep(Connection::Clock::time_point now, std::vector<Held>& ready);
    void Serve(const Held& connection);
    /// Waits for the connection's next request (or drains what a refused client still sends).
    void Hold(const Held& connection, Connection::State state, Connection::Clock::time_point due);
    void Arm(const Connection& connection) const;
    /// Closes the socket and gives its address's place back. Needs `mutex_`.
    void CloseLocked(const Connection& connection);

    GuardedServer& server_;
    const int epoll_;
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::unordered_map<int, Held> held_;
    std::unordered_map<std::string, std::size_t> perAddress_;
    /// Connections refused per address since it last held none.
    std::unordered_map<std::string, std::size_t> refused_;
    httplib::ThreadPool workers_;
    std::thread poller_;
};

}  // namespace authors_server
