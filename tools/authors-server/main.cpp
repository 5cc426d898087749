// authors-server [--help] [--version] [--content DIR] [--host ADDR] [--port N] [--delay-ms N] [--web DIR]
// [--connections-per-address N]: the publisher's server on a content folder. The first line printed names the
// address it listens on; SIGINT or SIGTERM stop it.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>

#include "AuthorsServer.h"
#include "platform/cli/FlagParser.h"
#include "platform/storage/Application.h"

namespace {

struct Options {
    std::string content = "assets/server";
    std::string host = "127.0.0.1";
    int port = RICOCHET_LOCAL_SERVER_PORT;
    int delayMs = 0;
    std::string web;
    int perAddress = static_cast<int>(authors_server::GuardedServer::kConnectionsPerAddress);
};

/// The options, or none after printing the help, the version or why they are refused; `exitCode` is then
/// the program's.
std::optional<Options> Parse(int argc, char** argv, int& exitCode) {
    Options options;
    platform::FlagParser parser("authors-server", "The publisher's server for Ricochet, on a content folder.",
                                platform::Application::Version());
    auto& flags = parser.flags();
    flags.add_option("--content", options.content, "The content folder")
        ->type_name("DIR")
        ->capture_default_str();
    flags.add_option("--host", options.host, "The address to listen on")
        ->type_name("ADDR")
        ->capture_default_str();
    flags.add_option("--port", options.port, "The port to listen on, up to 65535; 0 takes a free one")
        ->type_name("N")
        ->capture_default_str()
        ->check(CLI::Range(0, 65535).description(""));
    flags
        .add_option("--delay-ms", options.delayMs,
                    "Holds each reply this many milliseconds, as a slow network does")
        ->type_name("N")
        ->capture_default_str()
        ->check(CLI::Range(0, 60000).description(""));
    flags
        .add_option(
            "--connections-per-address", options.perAddress,
            "Connections one client address may hold at once; behind a proxy, all come from its address")
        ->type_name("N")
        ->capture_default_str()
        ->check(CLI::Range(1, 100000).description(""));
    flags.add_option("--web", options.web, "Also serves a browser build's files from this folder at /")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory.description(""));
    const auto outcome = parser.Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (outcome.run) return options;
    std::fputs(outcome.output.c_str(), outcome.exitCode == 0 ? stdout : stderr);
    exitCode = outcome.exitCode;
    return std::nullopt;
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
    int exitCode = 0;
    const auto options = Parse(argc, argv, exitCode);
    if (!options) return exitCode;
    const auto& [content, host, port, delayMs, web, perAddress] = *options;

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
    server.DelayReplies(std::chrono::milliseconds(delayMs));
    server.SetConnectionsPerAddress(static_cast<std::size_t>(perAddress));
    if (!web.empty()) server.ServeWeb(web);
    if (server.Listen(host, port) < 0) {
        std::fprintf(stderr, "authors-server: cannot listen on %s port %d\n", host.c_str(), port);
        return 1;
    }
    {
        const std::lock_guard lock(output);
        std::printf("authors-server: listening on %s, serving %s%s%s\n", server.Address().c_str(),
                    content.c_str(), web.empty() ? "" : " and the page in ", web.c_str());
        std::fflush(stdout);
    }
    int received = 0;
    sigwait(&stopSignals, &received);
    server.Stop();
    return 0;
}
