// Frames drawn through the GL renderer into SDL's offscreen window (Mesa's llvmpipe where there is no
// GPU), finished on the GPU before the clock stops. Skipped where no GL context can be made.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/GlRenderer.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/Window.h"

namespace {

using namespace platform;

// Members are destroyed in reverse order, so the renderer goes before the window it draws into.
struct Stage {
    std::unique_ptr<Window> window;
    std::unique_ptr<GlRenderer> renderer;
    MeshHandle box;
    MeshHandle floor;
};

/// One window for every benchmark: opening a context costs far more than a frame.
Stage* OpenStage() {
    // The static is filled by the first call only. A failure is kept as well: later calls return
    // null without trying to open a window again.
    static Stage stage = [] {
        // The last argument, 0, leaves a driver already chosen in the environment as it is.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Stage s;
        s.window = Window::Open({.title = "render bench", .size = {1280, 720}, .vsync = false});
        if (s.window) s.renderer = GlRenderer::Create();
        if (s.renderer) {
            s.box = s.renderer->CreateMesh(MeshPrimitives::Box());
            s.floor = s.renderer->CreateMesh(MeshPrimitives::Plane({40, 40}));
        }
        return s;
    }();
    // The renderer is made only when the window opened, so this one test covers both failures.
    return stage.renderer ? &stage : nullptr;
}

void LevelCamera(GlRenderer& renderer) {
    // The camera looks down at the origin from 18 m up and 16 m back. The aspect ratio has to
    // match the 1280 × 720 passed to BeginFrame, or the picture is stretched.
    renderer.SetCamera(glm::lookAt(glm::vec3(0, 18, 16), glm::vec3(0), glm::vec3(0, 1, 0)),
                       glm::perspective(glm::radians(55.0f), 1280.0f / 720.0f, 0.1f, 200.0f));
}

void DrawLevel(Stage& stage) {
    GlRenderer& r = *stage.renderer;
    r.DrawMesh(stage.floor, glm::mat4(1), {.colour = {0.5f, 0.55f, 0.5f, 1}});
    for (int i = 0; i < 300; ++i) {
        // Twenty boxes to a row, with whole-number division giving the row: box 45 is in column 5
        // of row 2, at x = 5 × 1.8 - 17 = -8 and z = 2 × 1.8 - 13 = -9.4.
        const glm::vec3 at{i % 20 * 1.8f - 17, 0.5f, i / 20 * 1.8f - 13};
        // The green part steps through five values, 0.3 to 0.7, so neighbouring boxes differ in
        // colour.
        r.DrawMesh(stage.box, glm::translate(glm::mat4(1), at),
                   {.colour = {0.8f, 0.3f + i % 5 * 0.1f, 0.2f, 1}});
    }
    for (int i = 0; i < 20; ++i) {
        // Laid flat 2 cm above the floor, since at the same height the two surfaces would compete
        // for the same depth.
        r.DrawSprite({.centre = {i * 1.6f - 16, 0.02f, 4},
                      .size = {1.2f, 1.2f},
                      .facing = glm::vec3(0, 1, 0),
                      .colour = {1, 0.2f, 0.2f, 0.8f}});
    }
    const std::vector<glm::vec3> aim{{0, 1, 10}, {0, 1, 2}, {6, 1, -4}, {-3, 1, -10}};
    r.DrawLine(aim, 0.08f, {1, 0, 0, 1});
}

void DrawMenu(GlRenderer& r) {
    for (int i = 0; i < 30; ++i) {
        // Five to a row: button 7 is in column 2 of row 1, at x = 40 + 480 = 520 and y = 40 + 110
        // = 150. The last one ends at 1220 × 680, inside the frame.
        const Rect rect{40.0f + i % 5 * 240, 40.0f + i / 5 * 110, 220, 90};
        r.DrawUiRect({.rect = rect, .colour = {0.15f, 0.2f, 0.4f, 0.9f}});
        const std::string label = "Level " + std::to_string(i + 1);
        const TextRun run{label, {1, 1, 1, 1}};
        r.DrawText(std::span(&run, 1),
                   {.fontSize = 28,
                    .horizontal = HorizontalAlignment::Centre,
                    .vertical = VerticalAlignment::Middle},
                   rect);
    }
}

// Runs the given drawing between BeginFrame and EndFrame once per iteration. The first benchmark
// to get here opens the stage before its timed loop, so that cost is not counted.
template <class Draw>
void RunFrames(benchmark::State& state, Draw draw) {
    Stage* stage = OpenStage();
    if (stage == nullptr) {
        state.SkipWithError("no GL context: SDL's offscreen driver is unavailable");
        return;
    }
    for (auto _ : state) {
        GlRenderer& r = *stage->renderer;
        r.BeginFrame({0.2f, 0.3f, 0.5f, 1}, {1280, 720});
        draw(*stage);
        r.EndFrame();
        // GL may queue commands and return early, so without this wait the time could cover little
        // more than submitting them.
        r.WaitUntilDrawn();
    }
    // Read after the loop, so it describes the last frame, and each iteration draws the same one.
    state.counters["draw_calls"] = stage->renderer->DrawCallsLastFrame();
}

void BM_RenderClearAndOneBox(benchmark::State& state) {
    RunFrames(state, [](Stage& stage) {
        LevelCamera(*stage.renderer);
        stage.renderer->DrawMesh(stage.box, glm::scale(glm::mat4(1), glm::vec3(4)), {});
    });
}
BENCHMARK(BM_RenderClearAndOneBox)->Unit(benchmark::kMillisecond);

void BM_RenderMenuFrame(benchmark::State& state) {
    RunFrames(state, [](Stage& stage) { DrawMenu(*stage.renderer); });
}
BENCHMARK(BM_RenderMenuFrame)->Unit(benchmark::kMillisecond);

// The heaviest of the three: 301 meshes, 20 sprites and a line, with the menu's 30 rectangles and
// 30 labels drawn after them.
void BM_RenderLevelFrame(benchmark::State& state) {
    RunFrames(state, [](Stage& stage) {
        LevelCamera(*stage.renderer);
        DrawLevel(stage);
        DrawMenu(*stage.renderer);
    });
}
BENCHMARK(BM_RenderLevelFrame)->Unit(benchmark::kMillisecond);

}  // namespace
