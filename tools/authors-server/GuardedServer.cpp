#include "GuardedServer.h"

#include <sys/socket.h>

#include <algorithm>
#include <thread>

#include "ConnectionQueue.h"

namespace authors_server {
namespace {

constexpr const char* kText = "text/plain; charset=utf-8";

std::chrono::milliseconds Duration(time_t seconds, time_t microseconds) {
    return std::chrono::milliseconds(seconds * 1000 + microseconds / 1000);
}

}  // namespace

GuardedServer::GuardedServer(LogSink log)
    : log_(std::move(log)), workers_(std::max(8u, 2 * std::thread::hardware_concurrency())) {
    new_task_queue = [this] {
        // Called once bound, before the first accept: a burst of connections waits in the queue instead
        // of being refused by the library's short one.
        ::listen(svr_sock_, SOMAXCONN);
        queue_ = new ConnectionQueue(*this);
        return queue_;
    };
    set_expect_100_continue_handler([this](const httplib::Request& request, httplib::Response& response) {
        const int refusal = BodyRefusal(request);
        if (refusal != 0) response.status = refusal;
        return refusal != 0 ? refusal : 100;
    });
    set_error_handler(HandlerWithResponse([](const httplib::Request&, httplib::Response& response) {
        // The library reports a body cut short by the stream as unreadable; the stream knows why.
        if (const auto* stream = ConnectionStream::Serving(); stream != nullptr && stream->refusal() != 0)
            response.status = stream->refusal();
        if (response.status == 413)
            response.set_content("Payload Too Large", kText);
        else if (response.status == 415)
            response.set_content("Unsupported Media Type", kText);
        else
            return HandlerResponse::Unhandled;
        return HandlerResponse::Handled;
    }));
}

ConnectionStream::Limits GuardedServer::StreamLimits() const {
    return {Duration(read_timeout_sec_, read_timeout_usec_),
            Duration(write_timeout_sec_, write_timeout_usec_), payload_max_length_};
}

bool GuardedServer::Serve(ConnectionStream& stream, bool last, bool& closed) {
    return process_request(stream, last, closed, [this, &stream](httplib::Request& request) {
        stream.StartBody();
        if (const int refusal = BodyRefusal(request)) stream.RefuseBody(refusal);
    });
}

bool GuardedServer::process_and_close_socket(socket_t socket) {
    queue_->Admit(socket);
    return true;
}

int GuardedServer::BodyRefusal(const httplib::Request& request) const {
    // The game never compresses its forms, and a compressed body could unpack far past the limit.
    if (request.has_header("Content-Encoding")) return 415;
    if (request.get_header_value<std::uint64_t>("Content-Length") > payload_max_length_) return 413;
    return 0;
}

}  // namespace authors_server
