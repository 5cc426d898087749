// authors-server [--content DIR] [--host ADDR] [--port N]: the publisher's server on a content folder.
// The first line printed names the address it listens on; SIGINT or SIGTERM stop it.
#include <charconv>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>

#include "AuthorsServer.h"

namespace {

constexpr const char* kUsage = "usage: authors-server [--content DIR] [--host ADDR] [--port N]";

struct Options {
    std::string content = "assets/server";
    std::string host = "127.0.0.1";
    int port = RICOCHET_LOCAL_SERVER_PORT;
};

std::optional<int> ParsePort(const std::string& text) {
    int port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (error != std::errc{} || end != text.data() + text.size() || port < 0 || port > 65535)
        return std::nullopt;
    return port;
}

/// The options, or none after printing why they are refused.
std::optional<Options> Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc || (flag != "--content" && flag != "--host" && flag != "--port")) {
            std::fprintf(stderr, "authors-server: %s '%s'\n%s\n",
                         i + 1 >= argc ? "missing value or unknown option" : "unknown option", flag.c_str(),
                         kUsage);
            return std::nullopt;
        }
        const std::string value = argv[++i];
        if (flag == "--content") options.content = value;
        if (flag == "--host") options.host = value;
        if (flag == "--port") {
            const auto port = ParsePort(value);
            if (!port) {
                std::fprintf(stderr, "authors-server: --port needs 0 to 65535, not '%s'\n%s\n", value.c_str(),
                             kUsage);
                return std::nullopt;
            }
            options.port = *port;
        }
    }
    return options;
}

/// Stops the process's signals from ending it abruptly: the main thread waits for them instead.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = Parse(argc, argv);
    if (!options) return 2;
    const auto& [content, host, port] = *options;

    authors_server::ContentFolder folder(content);
    std::string problem;
    if (!folder.Readable(problem)) {
        std::fprintf(stderr, "authors-server: %s is not a content folder: %s\n", content.c_str(),
                     problem.c_str());
        return 1;
    }
    // Started before the server's threads, so they inherit the blocked signals.
    const sigset_t stopSignals = BlockStopSignals();
    std::mutex output;
    authors_server::AuthorsServer server(content, [&output](const std::string& line) {
        const std::lock_guard lock(output);
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    });
    if (server.Listen(host, port) < 0) {
        std::fprintf(stderr, "authors-server: cannot listen on %s port %d\n", host.c_str(), port);
        return 1;
    }
    {
        const std::lock_guard lock(output);
        std::printf("authors-server: listening on %s, serving %s\n", server.Address().c_str(),
                    content.c_str());
        std::fflush(stdout);
    }
    int received = 0;
    sigwait(&stopSignals, &received);
    server.Stop();
    return 0;
}
