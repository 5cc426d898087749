#include "platform/native/DesktopServices.h"

#include <SDL.h>

#include <string>

#include "platform/log/Log.h"
#include "platform/native/ApplicationExit.h"
#include "platform/native/ShareSheet.h"
#include "platform/native/UrlOpener.h"

namespace platform {
namespace {

bool OpenWithSdl(std::string_view url) {
    const std::string link(url);
    // SDL answers 0 even when no program takes the link (no xdg-open, no browser), so say what was asked.
    Log::Info("UrlOpener: asked the desktop to open " + link);
    if (SDL_OpenURL(link.c_str()) == 0) return true;
    Log::Error(std::string("UrlOpener: SDL could not hand the link on: ") + SDL_GetError());
    return false;
}

bool CopyWithSdl(std::string_view text) {
    if (SDL_SetClipboardText(std::string(text).c_str()) == 0) return true;
    Log::Error(std::string("ShareSheet: SDL's clipboard: ") + SDL_GetError());
    return false;
}

/// The window's loop ends at the next look at its events, as when the player closes it.
void CloseWindow(int /*exitCode*/) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    if (SDL_PushEvent(&quit) < 0)
        Log::Error(std::string("ApplicationExit: SDL lost the quit event: ") + SDL_GetError());
}

}  // namespace

void DesktopServices::Install() {
    UrlOpener::SetOpener(OpenWithSdl);
    ShareSheet::SetClipboard(CopyWithSdl);
    ApplicationExit::SetHandler(CloseWindow);
}

}  // namespace platform
