/*
 * Stores a new wait and stamps it with the current frame, which the scheduler's due check requires
 * to have passed.
 */
#include "platform/time/RoutineState.h"

#include "platform/time/RoutineScheduler.h"

namespace platform {

void RoutineState::SetWait(RoutineWait kind, double untilTime) {
    wait = kind;
    until = untilTime;
    waitFrame = scheduler->clock().frameCount;
}

}  // namespace platform
