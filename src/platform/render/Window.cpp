/*
 * Wraps SDL's video subsystem, one window and its OpenGL context in a single owner. Open acquires
 * the three in that order and undoes what it got when a step fails; the destructor releases them
 * in reverse. After that a caller pumps events with PollEvents and presents with SwapBuffers, and
 * each size query asks SDL afresh instead of caching.
 */
#include "platform/render/Window.h"

#include "platform/log/Log.h"

namespace platform {

namespace {

// OpenGL 3.3 core on the desktop; OpenGL ES 3.0 (WebGL 2) in the browser.
void RequestCoreContext() {
#ifdef __EMSCRIPTEN__
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

}  // namespace

std::unique_ptr<Window> Window::Open(const Settings& settings) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Window: no video: ") + SDL_GetError());
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // first.
    RequestCoreContext();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, settings.size.x, settings.size.y, flags);
    // A failed window leaves the context null too, so the one check below covers both failures.
    SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
    if (context == nullptr) {
        // The reason is read before the cleanup, whose SDL calls could replace it.
        Log::Error(std::string("Window: no OpenGL 3.3 core window: ") + SDL_GetError());
        if (window != nullptr) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The swap interval applies to the current context, so this has to follow its creation. A
    // refusal is only logged.
    if (settings.vsync && SDL_GL_SetSwapInterval(1) != 0) {
        Log::Info(std::string("Window: no vsync here (") + SDL_GetError() +
                  "); the frame pacer alone caps the rate");
    }
    return std::make_unique<Window>(PassKey{}, window, context);
}

Window::Window(PassKey, SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {}

Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Events Window::PollEvents(const std::function<void(const SDL_Event&)>& handler) {
    Events events;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) events.quitRequested = true;
        if (event.type == SDL_WINDOWEVENT && event.window.windowID == Id()) {
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) events.quitRequested = true;
            // SIZE_CHANGED also follows size changes made by the program, which SDL's RESIZED
            // event leaves out.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) events.resized = true;
        }
        if (handler) handler(event);
    }
    return events;
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(window_);
}

glm::ivec2 Window::SizeInPixels() const {
    glm::ivec2 size{0, 0};
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

// A square drawable counts as landscape: 720 by 720 gives false.
bool Window::IsPortrait() const {
    const glm::ivec2 size = SizeInPixels();
    return size.y > size.x;
}

}  // namespace platform
