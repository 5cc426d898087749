#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>

#include "Connection.h"

namespace authors_server {

/// The library's view of one request on a held connection: the head comes from the bytes already read,
/// the body from the socket within a time limit, and the body may not pass one size, chunked or not.
class ConnectionStream final : public httplib::Stream {
public:
    struct Limits {
        std::chrono::milliseconds readTime;   ///< the whole body must arrive within this
        std::chrono::milliseconds writeTime;  ///< each part of the reply must leave within this
        std::size_t bodyBytes;                ///< as sent, framing of a chunked body included
    };

    ConnectionStream(Connection& connection, const Limits& limits);
    ConnectionStream(const ConnectionStream&) = delete;
    ConnectionStream& operator=(const ConnectionStream&) = delete;
    ~ConnectionStream() override;

    /// The stream the calling worker thread is serving, if any: the library's error hook learns from it
    /// why a body could not be read.
    static ConnectionStream* Serving();

    /// The head is read: what follows is body, counted against the limit.
    void StartBody() { inBody_ = true; }
    /// Reads no body at all (it is refused with `status` before it is read); the connection then closes.
    void RefuseBody(int status) { refusal_ = status; }
    /// The status the body was refused with (413, 415), or 0.
    int refusal() const { return refusal_; }
    /// Whether the connection cannot carry another request: its body was refused or the socket failed.
    bool broken() const { return refusal_ != 0 || failed_; }

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return connection_.socket; }

private:
    bool Fill();

    Connection& connection_;
    Limits limits_;
    Connection::Clock::time_point readDeadline_;
    bool inBody_ = false;
    std::size_t bodyBytes_ = 0;
    int refusal_ = 0;
    bool failed_ = false;
};

}  // namespace authors_server
