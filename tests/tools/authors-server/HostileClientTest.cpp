/*
 * Puts hand-written bytes on plain sockets, so half-sent headers, oversized bodies, endless chunks
 * and pipelined requests reach the in-process server exactly as typed. Tests open connections
 * through the fixture class, send a shared request constant or a form built by its helpers, and
 * compare the status line that comes back. The client binds a source address before connecting, so
 * one process can pose as many hosts and reach limits counted per address. A connection lasts as
 * long as its owning pointer: keeping or dropping that pointer is how a test holds or frees a
 * place at the server.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "AuthorsServerFixture.h"

namespace {

using Clock = std::chrono::steady_clock;

/// A raw TCP client on loopback that can come from any 127.x.y.z address, for clients the game never is.
class RawClient {
public:
    // A failed bind or connect does not throw; it leaves connected_ false, so the caller has to
    // check. Port 0 in `local` lets the system choose the source port.
    RawClient(const std::string& from, int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in local{AF_INET, 0, {}, {}};
        ::inet_pton(AF_INET, from.c_str(), &local.sin_addr);
        sockaddr_in server{AF_INET, htons(static_cast<std::uint16_t>(port)), {}, {}};
        ::inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        connected_ = ::bind(socket_, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
                     ::connect(socket_, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0;
    }
    ~RawClient() { ::close(socket_); }
    // The destructor closes the descriptor, so a copy would close the same one twice.
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool connected() const { return connected_; }
    /// False once the server closed or reset the connection.
    bool Send(std::string_view bytes) {
        // With MSG_NOSIGNAL a write to a closed connection returns an error; without it SIGPIPE
        // would end the whole test process. A partial send counts as failure too.
        return ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
               static_cast<ssize_t>(bytes.size());
    }
    /// What the server sent until it closed (or sent `until`), or until `wait` passed.
    std::string Receive(std::chrono::milliseconds wait = std::chrono::seconds(3),
                        std::string_view until = {}) {
        std::string received;
        const auto giveUp = Clock::now() + wait;
        char buffer[4096];
        while (Clock::now() < giveUp) {
            pollfd entry{socket_, POLLIN, 0};
            // Waits in slices of 20 ms so that the deadline is checked again even when nothing
            // arrives.
            if (::poll(&entry, 1, 20) <= 0) continue;
            const ssize_t count = ::recv(socket_, buffer, sizeof buffer, 0);
            // Zero is an orderly close and a negative count an error such as a reset; either way
            // the bytes gathered so far are returned.
            if (count <= 0) break;
            received.append(buffer, static_cast<std::size_t>(count));
            // Searches the whole text received so far, so a marker split between two reads is
            // still found.
            if (!until.empty() && received.find(until) != std::string::npos) break;
        }
        return received;
    }
    // Cuts the reply at its first line break and drops whatever arrived with it. A connection
    // closed without a byte gives an empty string.
    std::string StatusLine(std::chrono::milliseconds wait = std::chrono::seconds(3)) {
        const std::string reply = Receive(wait, "\r\n");
        return reply.substr(0, reply.find("\r\n"));
    }

private:
    int socket_;
    bool connected_ = false;
};

// Asking for the connection to be closed lets a Receive without a marker end at the close and not
// at its time limit.
constexpr const char* kRegion = "GET /region HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";

class HostileClientTest : public testing_support::AuthorsServerFixture {
protected:
    int Port() const { return std::stoi(Address().substr(Address().rfind(':') + 1)); }
    std::unique_ptr<RawClient> Connect(const std::string& from) {
        auto client = std::make_unique<RawClient>(from, Port());
        EXPECT_TRUE(client->connected()) << from;
        return client;
    }
    /// A form post of the game's with this body, sent the given way.
    static std::string FormPost(const std::string& framing, const std::string& body) {
        // `framing` must bring the line break of its own last header, since only the blank line is
        // added here. `body` goes out unescaped.
        return "POST /tvk/fetchproject.php HTTP/1.1\r\nHost: x\r\n"
               "Content-Type: application/x-www-form-urlencoded\r\n" +
               framing + "\r\n" + body;
    }
    // The size is written in hexadecimal: 20 bytes start with "14". Empty input gives "0" and a
    // blank line, which is the chunk that ends a body.
    static std::string Chunk(const std::string& bytes) {
        char size[16];
        std::snprintf(size, sizeof size, "%zx\r\n", bytes.size());
        return size + bytes + "\r\n";
    }
    const std::string form_ =
        "ProjectId=1001&Signature=" + std::string(kSignature) + "&Version=0.1.0&Platform=Google";
};

TEST_F(HostileClientTest, IdleAndDrippingClientsHoldNoWorkerAndOneAddressHoldsNoMoreThanItsCap) {
    // From many addresses, more clients than there are workers: half send nothing, half drip a header.
    std::vector<std::unique_ptr<RawClient>> attackers;
    for (int i = 0; i < 160; ++i)
        attackers.push_back(Connect("127.1." + std::to_string(i / 100) + "." + std::to_string(1 + i % 100)));
    // The blank line that ends the headers is left out, so these requests stay unfinished while
    // the test runs.
    for (std::size_t i = 0; i < attackers.size(); i += 2)
        attackers[i]->Send("GET /region HTTP/1.1\r\nX-Drip: 1\r\n");
    // From one address, more than it may hold: the rest are refused at once.
    server().SetConnectionsPerAddress(8);
    std::vector<std::unique_ptr<RawClient>> flood;
    for (int i = 0; i < 8; ++i) flood.push_back(Connect("127.0.0.2"));
    // Sends nothing on this ninth connection, so the 503 must answer the connection itself, not a
    // request.
    auto refused = Connect("127.0.0.2");
    EXPECT_EQ(refused->StatusLine(), "HTTP/1.1 503 Service Unavailable");

    auto player = Connect("127.0.0.1");
    player->Send(kRegion);
    EXPECT_EQ(player->StatusLine(), "HTTP/1.1 200 OK");
    // The game's own request, through the engine, is answered too.
    EXPECT_EQ(Get("/region").responseCode(), 200);
    // An address that lets go of a connection may open another.
    flood.pop_back();
    // The server may need a moment to notice the closed connection, so the attempt is repeated;
    // each round's client is closed before the next one opens.
    const auto giveUp = Clock::now() + std::chrono::seconds(3);
    std::string status;
    while (status != "HTTP/1.1 200 OK" && Clock::now() < giveUp) {
        auto again = Connect("127.0.0.2");
        again->Send(kRegion);
        status = again->StatusLine();
    }
    EXPECT_EQ(status, "HTTP/1.1 200 OK");
    const auto lines = ServerLog(3);
    EXPECT_EQ(std::ranges::count(lines, "127.0.0.2 refused: already holds 8 connections"), 1);
}

TEST_F(HostileClientTest, ABurstOfPlayersBehindOneAddressIsAnsweredInFull) {
    std::vector<std::unique_ptr<RawClient>> players;
    for (int i = 0; i < 300; ++i) players.push_back(Connect("127.0.0.1"));
    // All requests go out before a single reply is read, so the server has 300 connections from
    // one address open together.
    for (const auto& player : players) player->Send(kRegion);
    int answered = 0;
    for (const auto& player : players) answered += player->StatusLine() == "HTTP/1.1 200 OK";
    EXPECT_EQ(answered, 300);
}

TEST_F(HostileClientTest, OneBodyLimitHoldsForEveryBodyAndARefusedBodyGets413) {
    const std::string over(70 * 1024, 'a');
    struct Case {
        const char* name;
        std::string request;
        const char* status;
    };
    const Case cases[] = {
        {"declared within the limit",
         FormPost("Content-Length: " + std::to_string(form_.size()) + "\r\n", form_), "HTTP/1.1 200 OK"},
        {"chunked within the limit",
         FormPost("Transfer-Encoding: chunked\r\n",
                  Chunk(form_.substr(0, 20)) + Chunk(form_.substr(20)) + "0\r\n\r\n"),
         "HTTP/1.1 200 OK"},
        {"declared past the limit, not sent", FormPost("Content-Length: 10737418240\r\n", ""),
         "HTTP/1.1 413 Payload Too Large"},
        {"declared past the limit, waiting to be asked",
         FormPost("Content-Length: 10737418240\r\nExpect: 100-continue\r\n", ""),
         "HTTP/1.1 413 Payload Too Large"},
        {"chunked past the limit", FormPost("Transfer-Encoding: chunked\r\n", Chunk(over) + Chunk(over)),
         "HTTP/1.1 413 Payload Too Large"},
        {"chunked past the limit in small chunks",
         FormPost("Transfer-Encoding: chunked\r\n",
                  [] {
                      std::string chunks;
                      // Each chunk is six bytes on the wire for one byte of data. The 20,000 data
                      // bytes stay below the 65,536 limit while the 120,000 sent do not, so the
                      // expected 413 cannot rest on the data alone.
                      for (int i = 0; i < 20'000; ++i) chunks += "1\r\na\r\n";
                      return chunks;
                  }()),
         "HTTP/1.1 413 Payload Too Large"},
        {"compressed", FormPost("Content-Encoding: gzip\r\nContent-Length: 4\r\n", "abcd"),
         "HTTP/1.1 415 Unsupported Media Type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto client = Connect("127.0.0.1");
        // The result is not checked, because the server may refuse and close before it has taken
        // the whole body.
        client->Send(c.request);
        EXPECT_EQ(client->StatusLine(), c.status);
    }
}

TEST_F(HostileClientTest, AnEndlessChunkedBodyIsCutOffAfterItsRefusal) {
    auto client = Connect("127.0.0.1");
    ASSERT_TRUE(client->Send(FormPost("Transfer-Encoding: chunked\r\n", "")));
    const std::string chunk = Chunk(std::string(1024 * 1024, 'a'));
    // The server stops reading: within a bounded number of chunks sending fails.
    int sent = 0;
    while (sent < 256 && client->Send(chunk)) ++sent;
    // Reaching 256 would mean that the server had let 256 MiB through.
    EXPECT_LT(sent, 256);
    const auto lines = ServerLog(1);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("POST /tvk/fetchproject.php 413"), std::string::npos) << lines.back();
}

TEST_F(HostileClientTest, AKeptConnectionCarriesRequestsOneAfterAnotherAndPipelined) {
    auto client = Connect("127.0.0.1");
    const std::string keep = "GET /region HTTP/1.1\r\nHost: x\r\n\r\n";
    ASSERT_TRUE(client->Send(keep));
    // The rest of this reply may still be unread and end up in `both`; it adds no status line, so
    // the count below holds.
    EXPECT_EQ(client->StatusLine(std::chrono::milliseconds(300)), "HTTP/1.1 200 OK");
    ASSERT_TRUE(client->Send(keep + kRegion));
    const std::string both = client->Receive();
    std::size_t replies = 0;
    for (std::size_t at = both.find("HTTP/1.1 200 OK"); at != std::string::npos;
         at = both.find("HTTP/1.1 200 OK", at + 1))
        ++replies;
    EXPECT_EQ(replies, 2u) << both;
}

}  // namespace
