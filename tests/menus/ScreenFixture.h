#pragma once

#include <string>

#include "SoundFixture.h"
#include "core/FadeSystem.h"
#include "platform/object/SceneManager.h"
#include "platform/ui/UiImage.h"

namespace menus_testing {

/// The sound fixture plus the fader's cover and the active scene's name, for screens that switch scenes.
class ScreenFixture : public SoundFixture {
public:
    /// A scene with the sound controller and these objects (JSON array entries, comma-separated).
    static std::string ScreenScene(std::string_view objects) { return SceneWithSound(objects); }

protected:
    static std::string Scene() { return platform::SceneManager::GetActiveScene().name; }
    /// The fader's cover opacity: 1 hides the screen completely.
    static float Cover() {
        auto* fader = VantrelInteractive::Tavrik::FadeSystem::Instance();
        return fader ? fader->gameObject()->GetComponentInChildren<platform::UiImage>()->color.a : 0.0f;
    }
    /// Steps until the active scene is `name`, at most `seconds`; the frames taken, or -1.
    int StepUntilScene(const std::string& name, double seconds) {
        for (int frame = 1; frame <= static_cast<int>(seconds * 60); ++frame) {
            Step();
            if (Scene() == name) return frame;
        }
        return -1;
    }
};

}  // namespace menus_testing
