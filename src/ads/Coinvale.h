#pragma once

#include "platform/object/Component.h"

namespace VantrelInteractive::Coinvale {

/// The one mediation object of the game, kept across scene loads. This is its creation as a kept
/// singleton; its start-up, placement cache and display operations come with the ad-mediation work.
class Coinvale : public platform::Component {
public:
    /// The live mediation object, or none before the first was made.
    static Coinvale* Instance();

    /// A second mediation object destroys itself at once, silently; the first stays the only one.
    void Awake() override;
};

}  // namespace VantrelInteractive::Coinvale
