/*
 * Drives the engine from a real window. Open gives the render and audio services their devices,
 * Run repeats Tick until the window closes or the frame limit is reached, and Finish turns the
 * totals into a closing line and an exit code. Tick works out the time step and hands it to Frame,
 * which polls, steps, captures and swaps. The count in `timing_` ties these together: it numbers
 * the frames, ends the run and marks the first one.
 */
#include "WindowedRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/audio/AudioSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/log/Log.h"
#include "platform/object/Engine.h"
#include "platform/render/FramePacer.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screenshot.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"

namespace app {

using namespace platform;

namespace {

constexpr double kMaxFrameRate = 60.0;

double Seconds(WindowedRun::Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

}  // namespace

void WindowedRun::Timing::Add(double seconds, bool screenshot) {
    // The count goes up before either way out, because Tick numbers frames and checks the limit by
    // it; an old value of 0 marks the first frame.
    if (frames++ == 0 || screenshot) return;
    ++timed;
    busy += seconds;
    worst = std::max(worst, seconds);
}

glm::ivec2 WindowedRun::ScreenSize(const CommandLine& options) {
    return options.portrait ? glm::ivec2(720, 1280) : glm::ivec2(1280, 720);
}

std::unique_ptr<WindowedRun> WindowedRun::Open(Engine& engine, const CommandLine& options) {
    std::unique_ptr<Window> window = Window::Open({.size = ScreenSize(options)});
    // The renderer is tried only once a window exists, so the one null test below covers both
    // failures, before any engine service is touched.
    std::unique_ptr<GlRenderer> renderer = window ? GlRenderer::Create() : nullptr;
    if (!renderer) {
        Log::Error("Windowed run: the game cannot be drawn here; --headless runs it without a window");
        return nullptr;
    }
    engine.Service<RenderSystem>().UseRenderer(std::move(renderer));
    engine.Service<AudioSystem>().OpenDevice();
    return std::make_unique<WindowedRun>(PassKey{}, engine, options, std::move(window));
}

// Engine and options are kept by reference, so both must outlive the run. The size is read back in
// pixels, which may differ from the size asked for.
WindowedRun::WindowedRun(PassKey, Engine& engine, const CommandLine& options, std::unique_ptr<Window> window)
    : engine_(engine), options_(options), window_(std::move(window)), written_(options.screenshots.size()) {
    const glm::ivec2 size = window_->SizeInPixels();
    engine_.SetScreenSize(size.x, size.y);
}

WindowedRun::~WindowedRun() {
    // A destructor's body runs before the members are destroyed, so `window_` still exists here.
    engine_.Service<RenderSystem>().UseRenderer(nullptr);
}

int WindowedRun::Run() {
    began_ = previous_ = Clock::now();
#ifdef __EMSCRIPTEN__
    // The browser owns the loop: it calls one frame per display refresh, after this returns, for as long
    // as the page lives (the caller keeps the engine and this run alive). Returning, rather than
    // simulating an endless loop, keeps C++ exceptions from freeing the caller's stack under them.
    emscripten_set_main_loop_arg(&WindowedRun::BrowserFrame, this, 0, 0);
    return 0;
#else
    double cap = FrameRateCap();
    FramePacer pacer(cap);
    while (Tick()) {
        // The game may change its target while running. Going from 60 to 30, say, replaces the
        // pacer and remembers 30 for the next comparison.
        if (FrameRateCap() != cap) pacer = FramePacer(cap = FrameRateCap());
        pacer.Wait();
    }
    return Finish();
#endif
}

#ifdef __EMSCRIPTEN__
void WindowedRun::BrowserFrame(void* run) {
    auto& self = *static_cast<WindowedRun*>(run);
    // Run has long since returned 0 here, so Finish is called for its output alone.
    if (self.Tick()) return;
    emscripten_cancel_main_loop();
    self.Finish();
}
#endif

bool WindowedRun::Tick() {
    // Checked before the frame starts: with a limit of 3, counts 0, 1 and 2 pass and the fourth
    // turn ends the run.
    if (options_.frames && timing_.frames >= *options_.frames) return false;
    const Clock::time_point start = Clock::now();
    // A recorded session keeps the replay's clock, so the replay plays out the same frame for frame.
    const double realSeconds = options_.record       ? kSimulatedFrame
                               : timing_.frames == 0 ? 1.0 / FrameRateCap()
                                                     : Seconds(start - previous_);
    // Taken from the start of the frame, so the next step covers this frame's work and the wait
    // after it.
    previous_ = start;
    // Numbered from 1, as screenshots are matched. The count itself rises only after Frame
    // succeeds, so a turn cut short by closing is left out.
    const std::uint64_t frame = timing_.frames + 1;
    if (!Frame(realSeconds, frame)) return false;
    timing_.Add(Seconds(Clock::now() - start), IsScreenshotFrame(frame));
    return true;
}

int WindowedRun::Finish() {
    const Timing& timing = timing_;
    const double wall = Seconds(Clock::now() - began_);
    std::printf(
        "ricochet: ran %llu frames in a window in %.2f s (%.1f per second); a frame's work took %.2f ms "
        "on average and %.2f ms at worst; ending in scene '%s'\n",
        static_cast<unsigned long long>(timing.frames), wall, wall > 0 ? timing.frames / wall : 0.0,
        timing.frames > 0 ? timing.busy / timing.frames * 1000.0 : 0.0, timing.worst * 1000.0,
        engine_.activeSceneName().c_str());
    int exitCode = 0;
    for (std::size_t i = 0; i < options_.screenshots.size(); ++i) {
        // Still false if the write failed or the run ended too early, as with a screenshot of
        // frame 500 in a 300-frame run.
        if (written_[i]) continue;
        const CommandLine::Screenshot& screenshot = options_.screenshots[i];
        Log::Error("Screenshot of frame " + std::to_string(screenshot.frame) + " was not written to " +
                   screenshot.file);
        exitCode = 1;
    }
    return exitCode;
}

bool WindowedRun::Frame(double realSeconds, std::uint64_t frame) {
    InputSystem& input = engine_.Service<InputSystem>();
    const Window::Events events =
        window_->PollEvents([&input](const SDL_Event& event) { input.HandleEvent(event); });
    if (events.quitRequested) return false;
    // Handled before the step, so this frame already uses the new size.
    if (events.resized) {
        const glm::ivec2 size = window_->SizeInPixels();
        engine_.SetScreenSize(size.x, size.y);
    }
    engine_.Step(realSeconds);
    // Captured before the swap, after which OpenGL leaves the back buffer undefined.
    for (std::size_t i = 0; i < options_.screenshots.size(); ++i)
        if (options_.screenshots[i].frame == frame) TakeScreenshot(i);
    window_->SwapBuffers();
    return true;
}

bool WindowedRun::IsScreenshotFrame(std::uint64_t frame) const {
    return std::ranges::any_of(options_.screenshots, [frame](const CommandLine::Screenshot& screenshot) {
        return screenshot.frame == frame;
    });
}

void WindowedRun::TakeScreenshot(std::size_t index) {
    const CommandLine::Screenshot& screenshot = options_.screenshots[index];
    const std::optional<Image> pixels = engine_.Service<RenderSystem>().renderer().CapturePixels();
    if (!pixels || !Screenshot::WritePng(*pixels, screenshot.file)) return;
    written_[index] = true;
    Log::Info("Screenshot written to " + screenshot.file);
}

double WindowedRun::FrameRateCap() const {
    const int target = Time::targetFrameRate();
    // A target of 0 or below means no wish of the game's own: 0 gives 60, 30 gives 30, 144 gives
    // 60. The result is always positive, so Tick can divide by it.
    return target > 0 ? std::min<double>(target, kMaxFrameRate) : kMaxFrameRate;
}

}  // namespace app
