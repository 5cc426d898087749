/*
 * Times web requests from sending to completion against an HTTP server in the same process, so no
 * outside network is involved. Each benchmark sets up its routes, starts the listener, starts the
 * engine's WebRequests service, and then sends one request per iteration. Completion is noticed
 * only between engine steps, as it would be in the game.
 */
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <string>

#include "HttpListener.h"
#include "platform/log/Log.h"
#include "platform/net/WebForm.h"
#include "platform/net/WebRequest.h"
#include "platform/net/WebRequests.h"
#include "platform/object/ComponentRegistry.h"
#include "platform/object/Engine.h"

using namespace platform;

namespace {

constexpr double kFrame = 1.0 / 60.0;

/// Steps headless frames until the request is done, as a routine awaiting it would see them.
void StepUntilDone(Engine& engine, WebRequest& request) {
    // The request must be fully set up by now. The loop has no frame limit and ends only when the
    // request reports that it is done.
    request.Send();
    while (!request.isDone()) engine.Step(kFrame);
}

// One form POST of the start-up sync's size over loopback, sent and awaited frame by frame.
void BM_WebRequestRoundTrip(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    httplib::Server server;
    server.Post("/tvk/fetchproject.php", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"TestAds":true,"ShowAds":true,"ShowCrossPromo":true})", "text/plain");
    });
    authors_server::HttpListener listener(server);
    // Port 0 lets the system pick a free port, so the address can be read only after this call.
    listener.Listen("127.0.0.1", 0);
    ComponentRegistry registry;
    Engine engine(EngineSettings{}, registry);
    engine.Start<WebRequests>();
    WebForm form;
    for (const char* name : {"ProjectId", "Signature", "Version", "Platform"}) form.AddField(name, "value");
    const std::string url = listener.Address() + "/tvk/fetchproject.php";
    for (auto _ : state) {
        WebRequest request = WebRequest::Post(url, form);
        StepUntilDone(engine, request);
        benchmark::DoNotOptimize(request.text().size());
    }
}
BENCHMARK(BM_WebRequestRoundTrip)->Unit(benchmark::kMicrosecond);

// A 1 MiB house-ad file fetched over loopback and stored atomically in the data folder.
void BM_Download1MiB(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    // 1 << 20 is 1,048,576 bytes. The handler holds a reference to this string, so it is declared
    // before the server and outlives it.
    const std::string payload(std::size_t{1} << 20, 'v');
    httplib::Server server;
    server.Get("/vantrelads/ads/2001/video.webm", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(payload, "video/webm");
    });
    authors_server::HttpListener listener(server);
    listener.Listen("127.0.0.1", 0);
    ComponentRegistry registry;
    Engine engine(EngineSettings{}, registry);
    engine.Start<WebRequests>();
    const auto target = std::filesystem::temp_directory_path() / "ricochet-bench-download.webm";
    const std::string url = listener.Address() + "/vantrelads/ads/2001/video.webm";
    for (auto _ : state) {
        WebRequest request = WebRequest::Get(url);
        // The target has to be set before StepUntilDone, which sends the request.
        request.SetDownloadFile(target);
        StepUntilDone(engine, request);
        benchmark::DoNotOptimize(request.bytes().size());
    }
    // Each iteration downloads to the same path, so one removal at the end is enough.
    std::filesystem::remove(target);
    // Payload size times iterations lets the library report bytes per second.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * payload.size()));
}
BENCHMARK(BM_Download1MiB)->Unit(benchmark::kMillisecond);

}  // namespace
