#pragma once

#include <string>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/CanvasGroup.h"

namespace VantrelInteractive::Tavrik::GameController {

/// One playable character of the gameplay scene and its on-screen controls.
struct PlayerAttributes {
    platform::Ref<platform::GameObject> PlayerObject;
    platform::Ref<platform::CanvasGroup> PlayerControls;

    template <class V>
    void Fields(V& v) {
        v("PlayerObject", PlayerObject);
        v("PlayerControls", PlayerControls);
    }

    /// The authoring label.
    std::string GetPlayerName() const {
        return PlayerObject ? PlayerObject->name() : std::string("No Player Assigned !");
    }
};

}  // namespace VantrelInteractive::Tavrik::GameController
