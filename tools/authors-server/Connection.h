#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace authors_server {

/// One accepted client connection while the guarded server holds it: the socket, the bytes read ahead of
/// the request being served, and what the wait for the next request may take.
struct Connection {
    using Clock = std::chrono::steady_clock;
    enum class State { Waiting, Ready, Draining };

    Connection(int socket, std::string address, int port)
        : socket(socket), address(std::move(address)), port(port) {}

    /// The connected peer's (`peer`) or our own end's address and port, false when the socket has none.
    static bool AddressOf(int socket, bool peer, std::string& ip, int& port);

    /// What was read and not yet handed to the request parser.
    std::string_view Unread() const { return std::string_view(input).substr(consumed); }
    void Consume(std::size_t bytes);
    /// Whether the unread bytes hold a whole request line and header block.
    bool HasHead() const;

    int socket;
    std::string address;
    int port;
    std::string input;
    std::size_t consumed = 0;
    std::size_t served = 0;
    std::size_t drained = 0;
    State state = State::Waiting;
    /// Waiting: when the connection is dropped unless a whole head arrived; Ready: when it goes to a
    /// worker (a delayed reply); Draining: when it is closed however much the client still sends.
    Clock::time_point due;
};

}  // namespace authors_server
