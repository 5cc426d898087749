// A level played by hand in a window with --record, then replayed headless from the script alone: the
// replay must come out the same, frame for frame.

#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <SDL.h>

#include "Game.h"
#include "InputRecorder.h"
#include "WindowedFixture.h"
#include "core/GameManager.h"
#include "gameplay/controller/TVK_GameController.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Template.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"

using namespace platform;
using VantrelInteractive::Tavrik::GameManager;
using VantrelInteractive::Tavrik::TVK_GameController;

namespace {

/// Puts window events into SDL's queue in the frames given, as a player's hand would: the window takes
/// them at the start of the next frame.
class Hand final : public Behaviour {
public:
    std::vector<std::pair<std::uint64_t, SDL_Event>> events;

    void Update() override {
        for (auto& [frame, event] : events) {
            if (frame == Time::frameCount()) SDL_PushEvent(&event);
        }
    }
};

SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    return event;
}

/// What the level came to: where the player stands, the kills, the health left.
struct Outcome {
    glm::vec3 player{0.0f};
    int kills = 0;
    float health = 0.0f;
    bool operator==(const Outcome&) const = default;
};

Outcome Now() {
    TVK_GameController& level = *TVK_GameController::Instance();
    return {level.MainPlayer->transform().position(), level.numberOfEnemies,
            level.Interface.PlayerHealth->fillAmount};
}

/// Level 1 of the shipped gameplay scene, entered as a start in the scene itself does.
void EnterLevelOne(Engine& engine) {
    auto& game = GameManager::Instance();
    game.CurrentLevel = 1;
    game.CurrentPlayer = 1;
    game.SessionStartScene = VantrelInteractive::Tavrik::Scenes::GamePlay;
    engine.LoadSceneNow(*Template::Read(engine.settings().assets / "Scenes/GamePlay.json", "GamePlay"),
                        "GamePlay");
}

class RecordedPlayTest : public WindowedFixture {};

TEST_F(RecordedPlayTest, ALevelPlayedInAWindowReplaysHeadlessFrameForFrame) {
    constexpr std::uint64_t kFrames = 240;
    const std::filesystem::path played = dataDir() / "played.txt";
    options.record = played.string();
    options.frames = kFrames;
    if (!Open()) GTEST_SKIP() << "no offscreen GL window here: " << SDL_GetError();
    auto recorder = app::InputRecorder::Open(played.string());
    ASSERT_TRUE(recorder);
    engine().Service<InputSystem>().Record([&recorder](const auto& step) { recorder->Append(step); });
    EnterLevelOne(engine());
    // Play on the brief, aim (E) and fire (Space) at the enemy ahead, then a double click on the floor.
    GameObject::Create("Hand")->AddComponent<Hand>()->events = {
        {3, Mouse(SDL_MOUSEBUTTONDOWN, 640, 520)},
        {4, Mouse(SDL_MOUSEBUTTONUP, 640, 520)},
        {20, Key(SDL_KEYDOWN, SDLK_e)},
        {21, Key(SDL_KEYUP, SDLK_e)},
        {30, Key(SDL_KEYDOWN, SDLK_SPACE)},
        {31, Key(SDL_KEYUP, SDLK_SPACE)},
        {60, Mouse(SDL_MOUSEBUTTONDOWN, 560, 560)},
        {61, Mouse(SDL_MOUSEBUTTONUP, 560, 560)},
        {64, Mouse(SDL_MOUSEBUTTONDOWN, 560, 560)},
        {65, Mouse(SDL_MOUSEBUTTONUP, 560, 560)},
    };
    const glm::vec3 start = Now().player;
    ASSERT_EQ(run->Run(), 0);
    const Outcome recorded = Now();
    EXPECT_EQ(recorded.kills, 1) << "the shot hit";
    EXPECT_GT(glm::distance(recorded.player, start), 1.0f) << "the double click walked";

    const auto script = InputScript::Load(played);
    ASSERT_TRUE(script.script) << script.error;
    Engine replay(EngineSettings{assetsDir()}, registry);
    app::StartServices(replay);
    EnterLevelOne(replay);
    replay.Service<InputSystem>().Play(*script.script);
    for (std::uint64_t frame = 0; frame < kFrames; ++frame) replay.Step(kSimulatedFrame);
    const Outcome replayed = Now();
    EXPECT_EQ(replayed, recorded) << "player at " << replayed.player.x << ", " << replayed.player.z << " not "
                                  << recorded.player.x << ", " << recorded.player.z;
}

}  // namespace
