// Frames of the busiest level in a fight: the hall of mirrors with every enemy running at the player and
// the aim line bouncing at the most hits the level allows, headless and in a window.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "CommandLine.h"
#include "Game.h"
#include "WindowedRun.h"
#include "core/GameManager.h"
#include "gameplay/controller/TVK_GameController.h"
#include "gameplay/shooter/AICharacterControl.h"
#include "gameplay/shooter/CharacterController.h"
#include "gameplay/shooter/Gun.h"
#include "platform/log/Log.h"
#include "platform/object/ComponentRegistry.h"
#include "platform/object/Engine.h"
#include "platform/object/Object.h"
#include "platform/object/Template.h"
#include "platform/storage/DataFolder.h"

using namespace platform;

namespace {

namespace Tavrik = VantrelInteractive::Tavrik;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kBusiestLevel = 10;

void EnterLevel() {
    auto& game = Tavrik::GameManager::Instance();
    game.CurrentGameState = Tavrik::GameState::None;
    game.CurrentLevel = kBusiestLevel;
    game.CurrentPlayer = 1;
    game.SessionStartScene = Tavrik::Scenes::LevelSelection;
    game.CurrentGameMode = Tavrik::GameMode::LevelMode;
}

/// Every brain chases (none stops to shoot, so the fight lasts), and the player turns to the heading
/// whose aim line has the most hits.
Ricochet::Gun& StartTheFight(Engine& engine) {
    Tavrik::TVK_GameController::Instance()->HideLevelBrief();
    for (auto* brain : Object::FindObjectsOfType<Ricochet::AICharacterControl>()) {
        brain->ToclosedToPlayerValue = 0.0f;
        brain->ClosedToPlayerValue = 1000.0f;
        brain->AwayFromPlayerValue = 1000.0f;
    }
    auto* player = Object::FindObjectOfType<Ricochet::CharacterController>();
    player->SingleTapfunction();
    engine.Step(kFrame);
    auto& gun = *player->GetComponent<Ricochet::Gun>();
    float best = 0.0f;
    int most = -1;
    for (float yaw = 0.0f; yaw < 360.0f; yaw += 1.0f) {
        player->transform().SetEulerAngles({0.0f, yaw, 0.0f});
        engine.Step(kFrame);
        if (gun.m_aimLines > most) {
            most = gun.m_aimLines;
            best = yaw;
        }
    }
    player->transform().SetEulerAngles({0.0f, best, 0.0f});
    return gun;
}

/// The game's engine with its services, optionally in a window, on the busiest level in a fight.
struct Fight {
    explicit Fight(bool windowed) {
        Log::SetMinimumLevel(LogLevel::Error);
        DataFolder::Set(std::filesystem::temp_directory_path() / "ricochet-bench-data");
        app::RegisterAllComponents(registry);
        app::StartServices(engine);
        if (windowed) {
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
            window = app::WindowedRun::Open(engine, options);
        }
        EnterLevel();
        const auto scene = Template::Read(engine.settings().assets / "Scenes/GamePlay.json", "GamePlay");
        engine.LoadSceneNow(*scene, "GamePlay");
        engine.Step(kFrame);
        gun = &StartTheFight(engine);
    }
    void Count(benchmark::State& state) const {
        state.counters["aimHits"] = gun->m_aimLines;
        state.counters["enemies"] =
            static_cast<double>(Object::FindObjectsOfType<Ricochet::AICharacterControl>().size());
    }

    ComponentRegistry registry;
    Engine engine{EngineSettings{std::filesystem::path(RICOCHET_SOURCE_DIR) / "assets", 1280, 720}, registry};
    app::CommandLine options;
    std::unique_ptr<app::WindowedRun> window;
    Ricochet::Gun* gun = nullptr;
};

void BM_LevelFrame(benchmark::State& state) {
    Fight fight(false);
    for (auto _ : state) fight.engine.Step(kFrame);
    fight.Count(state);
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);

/// The same fight drawn on Mesa's software renderer by the game's own loop, which waits for the next
/// sixtieth of a second: a frame that takes 16.7 ms of real time is a loop holding 60 per second.
void BM_LevelFrameInWindow(benchmark::State& state) {
    constexpr std::uint64_t kFrames = 60;
    Fight fight(true);
    if (!fight.window) {
        state.SkipWithError("no GL context: SDL's offscreen driver is unavailable");
        return;
    }
    for (auto _ : state) {
        fight.options.frames = kFrames;
        fight.window->Run();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kFrames));
    fight.Count(state);
}
BENCHMARK(BM_LevelFrameInWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
