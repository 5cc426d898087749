/*
 * Picks SDL's offscreen driver at construction, so that it is set before Open creates the window.
 */
#include "WindowedFixture.h"

#include "Game.h"

WindowedFixture::WindowedFixture() : EngineFixture(GameAssets()) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    app::RegisterAllComponents(registry);
    app::StartServices(engine());
}

bool WindowedFixture::Open() {
    run = app::WindowedRun::Open(engine(), options);
    return run != nullptr;
}
