#pragma once

#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "ContentFolder.h"
#include "GuardedServer.h"
#include "HttpListener.h"

namespace authors_server {

/// The publisher's server: the start-up sync's three form posts, the two house-ad form posts, the
/// house-ad files below "/vantrelads/ads/" and the region endpoint, answered from a content folder.
/// A request that names a missing field, an unknown project, a wrong credential or an unknown
/// platform gets an "Invalid …" (or "… mismatch") text reply, as the real scripts answer; a file path
/// leaving the ads folder gets 403. One log line per request, never with the credential. Slow, idle and
/// oversized clients are held off by GuardedServer.
class AuthorsServer {
public:
    using LogSink = std::function<void(const std::string&)>;
    static constexpr const char* kRegionPath = "/region";

    AuthorsServer(std::filesystem::path content, LogSink log);
    AuthorsServer(const AuthorsServer&) = delete;
    AuthorsServer& operator=(const AuthorsServer&) = delete;

    /// Also serves a browser build's files from `folder` at "/" ("/" itself is its index.html), with the
    /// same checks as the house-ad files and no folder listings. Call before Listen.
    void ServeWeb(std::filesystem::path folder);
    /// Holds every reply this long, as a slow network would (for runs on a real clock); the wait takes
    /// no worker thread from other clients.
    void DelayReplies(std::chrono::milliseconds delay) { server_.SetReplyDelay(delay); }
    /// Connections one client address may hold at once (512 unless set): behind a proxy, every player
    /// comes from the proxy's address.
    void SetConnectionsPerAddress(std::size_t connections) { server_.SetConnectionsPerAddress(connections); }

    /// Binds and serves on its own thread; the bound port (0 takes a free one), or -1.
    int Listen(const std::string& host, int port) { return listener_.Listen(host, port); }
    void Stop() { listener_.Stop(); }
    std::string Address() const { return listener_.Address(); }

private:
    using Json = ContentFolder::Json;

    void FetchProject(const httplib::Request& request, httplib::Response& response) const;
    void FetchPlacements(const httplib::Request& request, httplib::Response& response) const;
    void FetchNetworkData(const httplib::Request& request, httplib::Response& response) const;
    void FetchPromotedProjects(const httplib::Request& request, httplib::Response& response) const;
    void FetchAdFiles(const httplib::Request& request, httplib::Response& response) const;
    void ServeAdFile(const httplib::Request& request, httplib::Response& response) const;
    void ServeRegion(const httplib::Request& request, httplib::Response& response) const;

    /// The project a form names once its fields, credential, id and platform pass, else none with the
    /// refusal already in `response`. `matching` lists fields ("Brand", "Category") that must equal the
    /// project's own.
    std::optional<Json> CheckedProject(const httplib::Request& request, httplib::Response& response,
                                       std::initializer_list<const char*> fields,
                                       std::initializer_list<const char*> matching = {}) const;
    bool HasFields(const httplib::Request& request, httplib::Response& response,
                   std::initializer_list<const char*> fields) const;
    bool SignatureAccepted(const httplib::Request& request, httplib::Response& response) const;
    std::optional<Json> LoadProject(const std::string& id, httplib::Response& response) const;
    void WriteLogLine(const httplib::Request& request, const httplib::Response& response) const;

    ContentFolder content_;
    LogSink log_;
    GuardedServer server_{log_};
    HttpListener listener_{server_};
};

}  // namespace authors_server
