#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/AudioDecoder.h"
#include "platform/log/Log.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/ImageDecoder.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(RICOCHET_SOURCE_DIR) / "assets";

std::vector<std::byte> Read(const std::filesystem::path& file) {
    platform::Log::SetConsoleEnabled(false);
    return platform::FileSystem::ReadBytes(kAssets / file).value_or(std::vector<std::byte>{});
}

// A house-ad picture arrives as a file and is decoded on the main thread: what one costs a frame.
void BM_DecodePicture(benchmark::State& state, const char* file) {
    const std::vector<std::byte> bytes = Read(file);
    if (bytes.empty()) state.SkipWithError("the picture is missing");
    for (auto _ : state) benchmark::DoNotOptimize(platform::ImageDecoder::Decode(bytes));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK_CAPTURE(BM_DecodePicture, Jpeg760x440, "_Meta/Interstitial/RicochetArena.jpg")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodePicture, Png256x256, "_Meta/Icon/RicochetIcon.png")->Unit(benchmark::kMillisecond);

// Clips are decoded whole when first loaded: the menu music is the longest.
void BM_DecodeOggClip(benchmark::State& state) {
    const std::vector<std::byte> file = Read("Resources/Audio/MenusMusic.ogg");
    if (file.empty()) state.SkipWithError("the clip is missing");
    const auto* data = reinterpret_cast<const std::uint8_t*>(file.data());
    std::string failure;
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::AudioDecoder::Decode({data, file.size()}, failure));
}
BENCHMARK(BM_DecodeOggClip)->Unit(benchmark::kMillisecond);

}  // namespace
