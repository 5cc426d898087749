#pragma once

#include <string>

#include "gameplay/controller/LossCause.h"

namespace VantrelInteractive::Tavrik::GameController {

/// One reason a level was lost, shown on the reason panel.
struct GameOverReason {
    /// Resource path of the picture.
    std::string Icon;
    std::string Reason;
    LossCause Cause = LossCause::Any;

    template <class V>
    void Fields(V& v) {
        v("Icon", Icon);
        v("Reason", Reason);
        v("Cause", Cause);
    }
};

}  // namespace VantrelInteractive::Tavrik::GameController
