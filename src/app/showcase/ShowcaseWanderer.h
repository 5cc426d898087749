#pragma once

#include <glm/vec3.hpp>

#include "platform/object/Component.h"

namespace app {

/// Shows routines: walks between two points, pausing at each end for `Pause` seconds of game time.
class ShowcaseWanderer final : public platform::Component {
public:
    glm::vec3 From{-2, 0, 0};
    glm::vec3 To{2, 0, 0};
    float Speed = 2.0f;
    float Pause = 0.5f;

    template <class V>
    void Fields(V& v) {
        v("From", From);
        v("To", To);
        v("Speed", Speed);
        v("Pause", Pause);
    }

    void Start() override;
    int legs() const { return legs_; }

private:
    platform::Routine Wander();
    platform::Routine WalkTo(glm::vec3 target);

    int legs_ = 0;
};

}  // namespace app
