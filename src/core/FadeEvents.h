#pragma once

#include "platform/object/Component.h"

namespace VantrelInteractive::Tavrik {

/// The fade animation's companion on the fader layout: the fade-out clip calls `OnFadeCompleted` at
/// the moment the screen is fully covered.
class FadeEvents final : public platform::Component {
public:
    /// Runs the fader's `OnSceneLoaded` callbacks, if a fader exists.
    void OnFadeCompleted();
};

}  // namespace VantrelInteractive::Tavrik
