// What one interstitial request at a placement costs the mediation object when no network has an ad:
// the sequence lookup, the rotation's turn counter and one try per network with its log line built,
// logs off as in a release. This is the most a request costs, on the frame that asks for it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "ads/CVSettings.h"
#include "ads/Coinvale.h"
#include "ads/RegisterAdsComponents.h"
#include "core/RegisterKitComponents.h"
#include "platform/log/Log.h"
#include "platform/object/ComponentRegistry.h"
#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/sdk/AdSandbox.h"
#include "platform/storage/DataFolder.h"
#include "project/SharedUtils.h"

namespace {

using namespace VantrelInteractive::Coinvale;
using VantrelInteractive::Shared::PlacementNames;

void BM_InterstitialWalk(benchmark::State& state) {
    platform::Log::SetMinimumLevel(platform::LogLevel::Error);
    platform::DataFolder::Set(std::filesystem::temp_directory_path() / "ricochet-bench-ads");
    platform::ComponentRegistry registry;
    VantrelInteractive::RegisterKitComponents(registry);
    VantrelInteractive::RegisterAdsComponents(registry);
    platform::Engine engine(platform::EngineSettings{RICOCHET_SOURCE_DIR "/assets"}, registry);
    engine.Start<platform::sdk::AdSandbox>();
    Coinvale& coinvale = *platform::GameObject::Create("Coinvale")->AddComponent<Coinvale>();
    coinvale.InitializeCV();
    VantrelInteractive::Shared::SharedUtils::EnableLogs() = false;
    // Networks without an adapter here: each is tried and found not ready, the longest walk there is.
    const std::vector<InterstitialAdvertType> networks(static_cast<std::size_t>(state.range(0)),
                                                       InterstitialAdvertType::VUNGLEVIDEOINTERSTITIAL);
    CVSettings::OverrideInterstitialAdSequences(
        {{IterationTypes::RoundRobin, PlacementNames::LevelComplete, networks}});
    for (auto _ : state) coinvale.ShowInterstitialAd(PlacementNames::LevelComplete);
    state.counters["networks"] = static_cast<double>(state.range(0));
    platform::Log::SetMinimumLevel(platform::LogLevel::Info);
}
BENCHMARK(BM_InterstitialWalk)->Arg(3)->Arg(9);

}  // namespace
