#pragma once

#include <cstdint>

#include "platform/object/Component.h"

namespace VantrelInteractive::Tavrik {

/// The two calls the game manager relays to the running level. The gameplay controller
/// (`TVK_GameController`) implements them on the scene object tagged "GameController"; the game manager
/// knows it only through this, so the game core does not depend on the gameplay folders.
class LevelController : public platform::Component {
public:
    /// `reasonIndex` 0 for an objective report, else an index into the controller's game-over reasons.
    virtual void CheckLevelStatus(std::int32_t reasonIndex) = 0;
    /// `index` is the 1-based player number.
    virtual void SwitchPlayer(std::int32_t index, bool active) = 0;
    /// True once the level is won, and once it is lost until a revive: one level never runs two outcomes,
    /// so the game manager drops objective and loss reports that come in then.
    virtual bool IsLevelEnded() const = 0;
};

}  // namespace VantrelInteractive::Tavrik
