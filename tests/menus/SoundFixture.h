#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/GameCoreFixture.h"
#include "menus/TVK_SFXController.h"

namespace menus_testing {

/// A headless engine with the game's sounds and mixer, and scenes that carry the sound controller.
class SoundFixture : public game_testing::GameCoreFixture {
protected:
    SoundFixture();

    /// A scene named `name` holding a sound controller (object "Sound", music on "Music", effects on
    /// "Effects") plus `extra` objects (JSON array entries, comma-separated).
    static std::string SceneWithSound(std::string_view extra = {});
    static VantrelInteractive::Tavrik::TVK_SFXController& Sound();
    static platform::AudioSource& Music();
    static platform::AudioSource& Effects();
    static std::string ClipOf(const platform::AudioSource& source);
    static std::optional<float> Mixer(std::string_view parameter);
};

}  // namespace menus_testing
