#pragma once

#include <string>

namespace VantrelInteractive::Tavrik::GameController {

/// One reason a level was lost, shown on the reason panel.
struct GameOverReason {
    /// Resource path of the picture.
    std::string Icon;
    std::string Reason;

    template <class V>
    void Fields(V& v) {
        v("Icon", Icon);
        v("Reason", Reason);
    }
};

}  // namespace VantrelInteractive::Tavrik::GameController
