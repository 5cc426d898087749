#include "Connection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace authors_server {

bool Connection::AddressOf(int socket, bool peer, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    auto* named = reinterpret_cast<sockaddr*>(&address);
    if ((peer ? ::getpeername(socket, named, &length) : ::getsockname(socket, named, &length)) != 0)
        return false;
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& in = reinterpret_cast<const sockaddr_in&>(address);
        ::inet_ntop(AF_INET, &in.sin_addr, text, sizeof text);
        port = ntohs(in.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& in6 = reinterpret_cast<const sockaddr_in6&>(address);
        ::inet_ntop(AF_INET6, &in6.sin6_addr, text, sizeof text);
        port = ntohs(in6.sin6_port);
    } else {
        return false;
    }
    ip = text;
    return true;
}

void Connection::Consume(std::size_t bytes) {
    consumed += bytes;
    if (consumed == input.size()) {
        input.clear();
        consumed = 0;
    }
}

bool Connection::HasHead() const {
    const std::string_view unread = Unread();
    return unread.find("\r\n\r\n") != std::string_view::npos || unread.find("\n\n") != std::string_view::npos;
}

}  // namespace authors_server
