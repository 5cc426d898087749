#pragma once

#include <glm/vec3.hpp>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace Ricochet {

class CharacterController;

/// Keeps the character in play in view from above and behind at a fixed tilt, with the world's north
/// always up the screen so that turning to aim never spins the view. On a portrait screen it climbs
/// higher so the same width of level around the character stays in view. It eases after the character
/// so double-tap runs read as movement, and jumps on a level change or a switch of character.
class FollowCamera final : public platform::Behaviour {
public:
    /// Height above the character on a landscape screen, and the tilt down from the horizon.
    float Height = 16.0f;
    float Tilt = 60.0f;
    /// The view centres this far north of the character: there is more to see ahead than behind.
    float Ahead = 6.0f;
    /// Seconds for the camera to close most of its distance to where it should be.
    float Ease = 0.25f;
    /// Beyond this distance the camera jumps instead of easing.
    float JumpDistance = 30.0f;

    template <class V>
    void Fields(V& v) {
        v("Height", Height);
        v("Tilt", Tilt);
        v("Ahead", Ahead);
        v("Ease", Ease);
        v("JumpDistance", JumpDistance);
    }

    void Awake() override;
    void LateUpdate() override;
    /// Where the camera settles for a character standing at `target` on a screen of this aspect.
    glm::vec3 SettledPosition(glm::vec3 target, float aspect) const;

private:
    CharacterController* Target();

    platform::Ref<CharacterController> target_;
};

}  // namespace Ricochet
