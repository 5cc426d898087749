#pragma once

#include "platform/object/Component.h"

namespace Ricochet {

/// The main menu's way into the tutorial level. The level grid lists the playable levels only; the
/// tutorial is the gameplay scene's level after them, entered through the loading screen as any level is.
class TutorialEntry final : public platform::Behaviour {
public:
    /// Once per visit: a second press while the first one's scene switch runs does nothing.
    void PlayTutorial();

    template <class V>
    void Fields(V& /*v*/) {}

private:
    bool started_ = false;
};

}  // namespace Ricochet
