/*
 * Moves an object back and forth between two points with nested routines: `Wander` loops without
 * end and awaits `WalkTo` for each leg, which moves one step per frame.
 */
#include "showcase/ShowcaseWanderer.h"

#include <glm/geometric.hpp>

#include "platform/log/Log.h"
#include "platform/object/Transform.h"
#include "platform/time/Time.h"

namespace app {

using namespace platform;

void ShowcaseWanderer::Start() {
    transform().SetPosition(From);
    StartCoroutine(Wander());
}

Routine ShowcaseWanderer::Wander() {
    for (;;) {
        co_await WalkTo(To);
        co_await WaitForSeconds{Pause};
        co_await WalkTo(From);
        co_await WaitForSeconds{Pause};
    }
}

Routine ShowcaseWanderer::WalkTo(glm::vec3 target) {
    while (glm::distance(transform().position(), target) > 1e-3f) {
        const glm::vec3 offset = target - transform().position();
        const float step = Speed * Time::deltaTime();
        // A step that would reach or pass the target lands exactly on it, so the walk never
        // overshoots: at speed 2 and a 0.1 s frame the step is 0.2, so 0.15 left snaps.
        transform().SetPosition(
            glm::length(offset) <= step ? target : transform().position() + glm::normalize(offset) * step);
        co_await NextFrame{};
    }
    ++legs_;
    Log::Info("Showcase: '" + name() + "' reached a turning point (" + std::to_string(legs_) + " legs)");
}

}  // namespace app
