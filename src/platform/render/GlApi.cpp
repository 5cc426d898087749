/*
 * Fills the GL function table through SDL by expanding the shared function list into one lookup
 * per entry.
 */
#include "platform/render/GlApi.h"

#include <SDL.h>

#include <string>

#include "platform/log/Log.h"

namespace platform {

bool GlApi::Load() {
    bool complete = true;
    const auto load = [&complete](auto& function, const char* name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(SDL_GL_GetProcAddress(name));
        // Loading goes on after a miss, so one run logs each absent name.
        if (function == nullptr) {
            Log::Error(std::string("GL: the context lacks ") + name);
            complete = false;
        }
    };
// The entry Clear becomes load(Clear, "glClear").
#define RICOCHET_GL_LOAD(type, name) load(name, "gl" #name);
    RICOCHET_GL_FUNCTIONS(RICOCHET_GL_LOAD)
#undef RICOCHET_GL_LOAD
    return complete;
}

}  // namespace platform
