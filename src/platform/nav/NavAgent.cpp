#include "platform/nav/NavAgent.h"

#include <algorithm>
#include <cmath>

namespace platform {

float NavAgent::GapToStop() const {
    return std::max(path.RemainingDistance() - params.stoppingDistance, 0.0f);
}

float NavAgent::StepSpeed(float dt) const {
    const float gap = GapToStop();
    float speed = params.speed;
    // The speed from which braking at half the acceleration ends at rest on the stop point; the other
    // half lets the velocity keep up with the falling speed instead of lagging past the point.
    if (params.autoBraking) speed = std::min(speed, std::sqrt(params.acceleration * gap));
    return std::min(speed, gap / dt);
}

}  // namespace platform
