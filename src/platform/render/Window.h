#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

namespace platform {

/// A resizable SDL window with an OpenGL 3.3 core context, current on the creating thread.
class Window {
    struct PassKey {};

public:
    struct Settings {
        std::string title = "Ricochet";
        glm::ivec2 size{1280, 720};
        bool resizable = true;
        /// Swap on the display's refresh where the driver allows; FramePacer caps the rate either way.
        bool vsync = true;
    };
    /// What the events pumped in one PollEvents call meant for the window.
    struct Events {
        bool quitRequested = false;
        bool resized = false;
    };

    /// None (logged with SDL's reason) when no video driver, window or context can be had.
    static std::unique_ptr<Window> Open(const Settings& settings);

    Window(PassKey, SDL_Window* window, SDL_GLContext context);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Pumps SDL's whole queue, handing every event on untouched (input is built on them).
    Events PollEvents(const std::function<void(const SDL_Event&)>& handler);
    void SwapBuffers();

    /// Drawable size in pixels, which is what the renderer's viewport and UI coordinates use.
    glm::ivec2 SizeInPixels() const;
    bool IsPortrait() const;
    std::uint32_t Id() const { return SDL_GetWindowID(window_); }
    SDL_Window* Handle() const { return window_; }

private:
    SDL_Window* window_;
    SDL_GLContext context_;
};

}  // namespace platform
