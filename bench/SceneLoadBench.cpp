// Loading the game's screens as a player meets them: a visit of the main menu, from the switch to the frame
// in which its buttons take touches, and a level's load, from the switch to the first frame it plays
// (its map expanded, its navigation mesh built, its enemies on their way). Headless, with the game's
// services and content.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "Game.h"
#include "core/GameManager.h"
#include "platform/log/Log.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/object/ComponentRegistry.h"
#include "platform/object/Engine.h"
#include "platform/storage/DataFolder.h"

using namespace platform;

namespace {

namespace Tavrik = VantrelInteractive::Tavrik;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kGiveUpFrames = 600;

/// The game's engine with its services, on an empty scene.
struct Game {
    Game() {
        Log::SetMinimumLevel(LogLevel::Error);
        DataFolder::Set(std::filesystem::temp_directory_path() / "ricochet-bench-data");
        app::RegisterAllComponents(registry);
        app::StartServices(engine);
    }
    ~Game() { Log::SetMinimumLevel(LogLevel::Info); }

    /// Switches to the scene and steps until its components have started: the frame after the switch.
    /// False when the scene never came.
    bool Visit(const std::string& scene) {
        engine.LoadScene(scene);
        for (int frame = 0; frame < kGiveUpFrames; ++frame) {
            const bool there = engine.activeSceneName() == scene;
            engine.Step(kFrame);
            if (there) return true;
        }
        return false;
    }

    ComponentRegistry registry;
    Engine engine{EngineSettings{std::filesystem::path(RICOCHET_SOURCE_DIR) / "assets", 1280, 720}, registry};
};

void BM_MenuVisit(benchmark::State& state) {
    Game game;
    Tavrik::GameManager::Instance().SessionStartScene = Tavrik::Scenes::SplashScreen;
    for (auto _ : state) {
        if (!game.Visit("MainMenu")) {
            state.SkipWithError("the main menu never came");
            return;
        }
    }
}
BENCHMARK(BM_MenuVisit)->Unit(benchmark::kMillisecond);

/// The argument is the level: the first, and the hall of mirrors with the most enemies.
void BM_LevelLoad(benchmark::State& state) {
    Game game;
    auto& manager = Tavrik::GameManager::Instance();
    for (auto _ : state) {
        manager.CurrentGameState = Tavrik::GameState::None;
        manager.CurrentLevel = static_cast<int>(state.range(0));
        manager.CurrentPlayer = 1;
        manager.SessionStartScene = Tavrik::Scenes::LevelSelection;
        manager.CurrentGameMode = Tavrik::GameMode::LevelMode;
        if (!game.Visit("GamePlay") || game.engine.Service<NavigationSystem>().mesh() == nullptr) {
            state.SkipWithError("the level never played");
            return;
        }
    }
}
BENCHMARK(BM_LevelLoad)->ArgName("level")->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
