#pragma once

#include <cstdint>
#include <functional>

#include "platform/time/Routine.h"

namespace platform {

class RoutineScheduler;

enum class RoutineWait { None, NextFrame, GameTime, RealTime, Condition };

/// Scheduler-side record of one started routine and the chain of nested routines it is running.
struct RoutineState {
    RoutineScheduler* scheduler = nullptr;
    const void* owner = nullptr;
    int id = 0;
    Routine::Handle top;   ///< the frame the scheduler owns
    Routine::Handle leaf;  ///< the innermost routine, the one to resume
    RoutineWait wait = RoutineWait::None;
    double until = 0.0;
    std::function<bool()> condition;
    std::uint64_t waitFrame = 0;  ///< frame in which the wait began; no wait ends in that frame
    bool finished = false;
    bool stopped = false;
    bool running = false;

    void SetWait(RoutineWait kind, double untilTime = 0.0);
};

}  // namespace platform
