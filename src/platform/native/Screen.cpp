/*
 * Answers which way the screen is held: an orientation set on the current engine wins, otherwise
 * the shape of the configured screen decides.
 */
#include "platform/native/Screen.h"

#include "platform/object/Engine.h"

namespace platform {

struct Screen::State {
    explicit State(Engine& /*engine*/) {}
    std::optional<ScreenOrientation> orientation;
};

ScreenOrientation Screen::orientation() {
    Engine& engine = Engine::Current();
    if (const auto& set = engine.Slot<State>().orientation) return *set;
    const EngineSettings& screen = engine.settings();
    // A 720 × 1280 screen is Portrait; 1280 × 720 and a square one are LandscapeLeft.
    return screen.screenHeight > screen.screenWidth ? ScreenOrientation::Portrait
                                                    : ScreenOrientation::LandscapeLeft;
}

void Screen::SetOrientation(std::optional<ScreenOrientation> orientation) {
    Engine::Current().Slot<State>().orientation = orientation;
}

}  // namespace platform
