#include "ConnectionQueue.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "ConnectionStream.h"
#include "GuardedServer.h"

namespace authors_server {
namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(10);
// A refused client still sending its body gets this long, and this much of it read and dropped, to read
// the refusal before the socket closes (closing on unread bytes resets the connection, reply and all).
constexpr auto kDrainTime = std::chrono::seconds(1);
constexpr std::size_t kDrainBytes = 256 * 1024;

void SendBestEffort(int socket, std::string_view reply) {
    [[maybe_unused]] const auto sent =
        ::send(socket, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

}  // namespace

ConnectionQueue::ConnectionQueue(GuardedServer& server)
    : server_(server), epoll_(::epoll_create1(EPOLL_CLOEXEC)), workers_(server.workers()) {
    poller_ = std::thread([this] { Poll(); });
}

ConnectionQueue::~ConnectionQueue() {
    shutdown();
    ::close(epoll_);
}

void ConnectionQueue::shutdown() {
    if (stopping_.exchange(true)) return;
    poller_.join();
    {
        const std::lock_guard lock(mutex_);
        for (const auto& [socket, connection] : held_) CloseLocked(*connection);
        held_.clear();
    }
    workers_.shutdown();
}

void ConnectionQueue::Admit(int socket) {
    std::string address;
    int port = -1;
    if (!Connection::AddressOf(socket, true, address, port)) {
        ::close(socket);
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        std::size_t& count = perAddress_[address];
        if (count >= server_.connectionsPerAddress()) {
            SendBestEffort(
                socket, "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            ::close(socket);
            // One line per flood, not one per connection: the next comes once the address is gone.
            if (refused_[address]++ == 0)
                server_.Log(address + " refused: already holds " + std::to_string(count) + " connections");
            return;
        }
        ++count;
    }
    ::fcntl(socket, F_SETFL, ::fcntl(socket, F_GETFL) | O_NONBLOCK);
    const int on = 1;
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    Hold(std::make_shared<Connection>(socket, address, port), Connection::State::Waiting,
         Connection::Clock::now() + server_.keepAliveTimeout());
}

void ConnectionQueue::Poll() {
    std::vector<epoll_event> events(256);
    std::vector<Held> ready;
    while (!stopping_) {
        const int count = ::epoll_wait(epoll_, events.data(), static_cast<int>(events.size()),
                                       static_cast<int>(kPollInterval.count()));
        const auto now = Connection::Clock::now();
        {
            const std::lock_guard lock(mutex_);
            for (int i = 0; i < count; ++i) {
                const auto it = held_.find(events[i].data.fd);
                if (it == held_.end()) continue;
                if (!ReadFrom(*it->second)) {
                    CloseLocked(*it->second);
                    held_.erase(it);
                } else if (it->second->state == Connection::State::Waiting && it->second->HasHead()) {
                    it->second->state = Connection::State::Ready;
                    it->second->due = now + server_.replyDelay();
                } else {
                    Arm(*it->second);
                }
            }
            Sweep(now, ready);
        }
        for (const Held& connection : ready) workers_.enqueue([this, connection] { Serve(connection); });
        ready.clear();
    }
}

bool ConnectionQueue::ReadFrom(Connection& connection) {
    char buffer[16 * 1024];
    while (true) {
        const ssize_t count = ::recv(connection.socket, buffer, sizeof buffer, 0);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return errno == EAGAIN || errno == EWOULDBLOCK;
        // A client may send its request and close its side at once: the request is still answered.
        if (count == 0) return connection.state == Connection::State::Waiting && connection.HasHead();
        if (connection.state == Connection::State::Draining) {
            connection.drained += static_cast<std::size_t>(count);
            if (connection.drained > kDrainBytes) return false;
            continue;
        }
        connection.input.append(buffer, static_cast<std::size_t>(count));
        if (connection.HasHead()) return true;
        if (connection.input.size() > GuardedServer::kMaxHeadBytes) {
            SendBestEffort(connection.socket,
                           "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Length: 0\r\n"
                           "Connection: close\r\n\r\n");
            return false;
        }
    }
}

void ConnectionQueue::Sweep(Connection::Clock::time_point now, std::vector<Held>& ready) {
    for (auto it = held_.begin(); it != held_.end();) {
        Connection& connection = *it->second;
        if (connection.due > now) {
            ++it;
        } else if (connection.state == Connection::State::Ready) {
            ready.push_back(it->second);
            it = held_.erase(it);
        } else {
            // Idle, dripping or draining past its time.
            CloseLocked(connection);
            it = held_.erase(it);
        }
    }
}

void ConnectionQueue::Serve(const Held& connection) {
    bool more = false;
    int refusal = 0;
    if (!stopping_) {
        ConnectionStream stream(*connection, server_.StreamLimits());
        bool closed = false;
        const bool last = ++connection->served >= server_.keepAliveMaxCount();
        more = server_.Serve(stream, last, closed) && !closed && !last && !stream.broken();
        refusal = stream.refusal();
    }
    if (more) {
        Hold(connection, Connection::State::Waiting, Connection::Clock::now() + server_.keepAliveTimeout());
    } else if (refusal != 0 && !stopping_) {
        ::shutdown(connection->socket, SHUT_WR);
        Hold(connection, Connection::State::Draining, Connection::Clock::now() + kDrainTime);
    } else {
        const std::lock_guard lock(mutex_);
        CloseLocked(*connection);
    }
}

void ConnectionQueue::Hold(const Held& connection, Connection::State state,
                           Connection::Clock::time_point due) {
    const std::lock_guard lock(mutex_);
    if (stopping_) return CloseLocked(*connection);
    connection->state = state;
    connection->due = due;
    // A request already read ahead (pipelined) needs no wait.
    if (state == Connection::State::Waiting && connection->HasHead()) {
        connection->state = Connection::State::Ready;
        connection->due = Connection::Clock::now() + server_.replyDelay();
    } else {
        Arm(*connection);
    }
    held_[connection->socket] = connection;
}

void ConnectionQueue::Arm(const Connection& connection) const {
    epoll_event event{};
    event.events = EPOLLIN | EPOLLRDHUP | EPOLLONESHOT;
    event.data.fd = connection.socket;
    if (::epoll_ctl(epoll_, EPOLL_CTL_MOD, connection.socket, &event) != 0 && errno == ENOENT)
        ::epoll_ctl(epoll_, EPOLL_CTL_ADD, connection.socket, &event);
}

void ConnectionQueue::CloseLocked(const Connection& connection) {
    ::close(connection.socket);
    const auto it = perAddress_.find(connection.address);
    if (it != perAddress_.end() && --it->second == 0) {
        perAddress_.erase(it);
        refused_.erase(connection.address);
    }
}

}  // namespace authors_server
