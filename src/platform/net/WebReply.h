#pragma once

#include <string>

namespace platform {

/// What a backend made of one exchange with a server, held by the transfer until the reply is due.
struct WebReply {
    long status = 0;         ///< the final HTTP status, 0 when no reply came
    std::string statusLine;  ///< the final status line ("HTTP/1.1 404 Not Found"), without its line end
    std::string body;
    std::string failure;  ///< why the exchange broke off (no connection, a cut reply…); empty when whole
};

}  // namespace platform
