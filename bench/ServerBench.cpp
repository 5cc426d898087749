#include <benchmark/benchmark.h>
#include <httplib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "AuthorsServer.h"

namespace {

/// The publisher's server on the sample content, started once for every benchmark and thread; its log
/// lines are made as the program makes them, then dropped.
const authors_server::AuthorsServer& SampleServer(int& port) {
    static int boundPort = -1;
    static const auto server = [] {
        auto started = std::make_unique<authors_server::AuthorsServer>(
            std::filesystem::path(RICOCHET_SOURCE_DIR) / "assets" / "server", [](const std::string&) {});
        boundPort = started->Listen("127.0.0.1", 0);
        return started;
    }();
    port = boundPort;
    return *server;
}

// The start-up sync's project request, answered by the real server over one kept connection. With four
// client threads, items per second is how many such requests one server answers at once.
void BM_ServerSyncRequest(benchmark::State& state) {
    int port = -1;
    SampleServer(port);
    httplib::Client client("127.0.0.1", port);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);  // as the game's curl sends
    const httplib::Params form = {{"ProjectId", "1001"},
                                  {"Signature", "ricochet-local-authors-server-signature"},
                                  {"Version", "0.1.0"},
                                  {"Platform", "Google"}};
    for (auto _ : state) {
        const auto reply = client.Post("/tvk/fetchproject.php", form);
        if (!reply || reply->status != 200) {
            state.SkipWithError("the server did not answer");
            break;
        }
        benchmark::DoNotOptimize(reply->body.size());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ServerSyncRequest)->Unit(benchmark::kMicrosecond)->UseRealTime()->Threads(1)->Threads(4);

}  // namespace
