#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "CommandLine.h"
#include "platform/render/Window.h"

namespace platform {
class Engine;
}

namespace app {

/// The game in a window: SDL's events go to the input service, the real time of each frame into
/// Engine::Step at the display's rate (capped at 60 frames per second, or the game's target frame rate
/// when that is lower), drawing through the GL renderer, sound on the device when one opens.
class WindowedRun {
    struct PassKey {};

public:
    /// The screen the game is laid out for, in a window or headless: 720 × 1280 with --portrait (so the
    /// orientation reads portrait), else 1280 × 720.
    static glm::ivec2 ScreenSize(const CommandLine& options);

    /// Opens the window and hands the engine's render and audio services their devices; call before the
    /// first scene loads. None (logged) when no window with an OpenGL 3.3 context opens.
    static std::unique_ptr<WindowedRun> Open(platform::Engine& engine, const CommandLine& options);

    WindowedRun(PassKey, platform::Engine& engine, const CommandLine& options,
                std::unique_ptr<platform::Window> window);
    /// Gives the GL renderer back to the engine's render service while the window's context still lives.
    ~WindowedRun();
    WindowedRun(const WindowedRun&) = delete;
    WindowedRun& operator=(const WindowedRun&) = delete;

    /// Frames until the window closes or --frames are done. The exit code: 0, or 1 when an asked-for
    /// screenshot was not written. In the browser this returns 0 at once and the page calls each frame.
    int Run();

    using Clock = std::chrono::steady_clock;

private:
    /// What the closing line reports: the work of a frame, without the wait for the frame rate cap.
    struct Timing {
        std::uint64_t frames = 0;
        std::uint64_t timed = 0;
        double busy = 0.0;
        double worst = 0.0;

        /// The first frame (it makes the scene's meshes) and a screenshot's frame (it encodes a PNG) count
        /// but are not timed: they say little of the frames around them.
        void Add(double seconds, bool screenshot);
    };

    /// One turn of the loop, the same on the desktop and in the browser: the real time since the last
    /// turn, one frame, its timing. False once the window closed or --frames are done.
    bool Tick();
    /// The closing line and the exit code.
    int Finish();
#ifdef __EMSCRIPTEN__
    static void BrowserFrame(void* run);
#endif
    /// The window's events, then one engine frame; false once the window asks to close.
    bool Frame(double realSeconds, std::uint64_t frame);
    bool IsScreenshotFrame(std::uint64_t frame) const;
    void TakeScreenshot(std::size_t index);
    double FrameRateCap() const;

    platform::Engine& engine_;
    const CommandLine& options_;
    std::unique_ptr<platform::Window> window_;
    std::vector<bool> written_;  ///< per asked-for screenshot, whether its file was written
    Timing timing_;
    Clock::time_point began_;
    Clock::time_point previous_;
};

}  // namespace app
