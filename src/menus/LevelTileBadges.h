#pragma once

#include <cstdint>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace VantrelInteractive::Tavrik {

/// The badges of one level button of the level grid: its padlock while the level selection keeps the
/// button locked, its star once the saved progress has gone past the level (the level was won). Sits on
/// the button and follows the button's state, so the locking rules stay the level selection's.
class LevelTileBadges final : public platform::Component {
public:
    /// The 1-based level of the button.
    std::int32_t Level = 1;
    platform::Ref<platform::GameObject> Lock;
    platform::Ref<platform::GameObject> Star;

    template <class V>
    void Fields(V& v) {
        v("Level", Level);
        v("Lock", Lock);
        v("Star", Star);
    }

    void LateUpdate() override;
};

}  // namespace VantrelInteractive::Tavrik
