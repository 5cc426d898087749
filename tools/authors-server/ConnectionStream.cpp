#include "ConnectionStream.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace authors_server {
namespace {

thread_local ConnectionStream* serving = nullptr;

int MillisecondsUntil(Connection::Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Connection::Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, 60'000));
}

bool WaitFor(int socket, short events, int milliseconds) {
    pollfd entry{socket, events, 0};
    int ready = 0;
    do ready = ::poll(&entry, 1, milliseconds);
    while (ready < 0 && errno == EINTR);
    return ready > 0 && (entry.revents & (events | POLLHUP | POLLERR)) != 0;
}

}  // namespace

ConnectionStream::ConnectionStream(Connection& connection, const Limits& limits)
    : connection_(connection), limits_(limits), readDeadline_(Connection::Clock::now() + limits.readTime) {
    serving = this;
}

ConnectionStream::~ConnectionStream() {
    serving = nullptr;
}

ConnectionStream* ConnectionStream::Serving() {
    return serving;
}

bool ConnectionStream::is_readable() const {
    return !connection_.Unread().empty() || WaitFor(connection_.socket, POLLIN, 0);
}

bool ConnectionStream::is_writable() const {
    return !failed_ && WaitFor(connection_.socket, POLLOUT, static_cast<int>(limits_.writeTime.count()));
}

ssize_t ConnectionStream::read(char* ptr, size_t size) {
    if (inBody_ && refusal_ != 0) return -1;
    if (connection_.Unread().empty() && !Fill()) return -1;
    const std::size_t count = std::min(size, connection_.Unread().size());
    if (inBody_ && bodyBytes_ + count > limits_.bodyBytes) {
        refusal_ = 413;
        return -1;
    }
    if (inBody_) bodyBytes_ += count;
    std::memcpy(ptr, connection_.Unread().data(), count);
    connection_.Consume(count);
    return static_cast<ssize_t>(count);
}

// The head was read before a worker took the connection; only a body waits here, and not for ever.
bool ConnectionStream::Fill() {
    char buffer[16 * 1024];
    while (WaitFor(connection_.socket, POLLIN, MillisecondsUntil(readDeadline_))) {
        const ssize_t count = ::recv(connection_.socket, buffer, sizeof buffer, 0);
        if (count > 0) {
            connection_.input.append(buffer, static_cast<std::size_t>(count));
            return true;
        }
        if (count == 0 || (errno != EAGAIN && errno != EINTR)) break;
    }
    failed_ = true;
    return false;
}

ssize_t ConnectionStream::write(const char* ptr, size_t size) {
    std::size_t sent = 0;
    while (!failed_ && sent < size) {
        const ssize_t count = ::send(connection_.socket, ptr + sent, size - sent, MSG_NOSIGNAL);
        if (count > 0) {
            sent += static_cast<std::size_t>(count);
        } else if (count < 0 && errno == EINTR) {
            continue;
        } else if (count < 0 && errno == EAGAIN) {
            // A client that does not read its reply holds a worker only this long.
            if (!WaitFor(connection_.socket, POLLOUT, static_cast<int>(limits_.writeTime.count())))
                failed_ = true;
        } else {
            failed_ = true;
        }
    }
    return failed_ ? -1 : static_cast<ssize_t>(size);
}

void ConnectionStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    ip = connection_.address;
    port = connection_.port;
}

void ConnectionStream::get_local_ip_and_port(std::string& ip, int& port) const {
    Connection::AddressOf(connection_.socket, false, ip, port);
}

}  // namespace authors_server
