#pragma once

#include "platform/object/Component.h"

namespace VantrelInteractive::Coinvale {

/// Marks a screen's panel (a store, a settings or a question panel) as one the house-ad cards must not
/// sit on: while any such panel is open, the icon, banner, native and video house ads are hidden, and
/// they come back when the last one closes. A native alert counts as such a panel while it is up. A
/// full-screen house ad stays: the player closes it.
class HouseAdCover final : public platform::Component {
public:
    template <class V>
    void Fields(V& /*v*/) {}

    /// Some panel that covers the house ads, or some native alert, is open.
    static bool AnyOpen();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace VantrelInteractive::Coinvale
