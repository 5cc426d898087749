#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/time/Clock.h"
#include "platform/time/Coroutine.h"
#include "platform/time/Routine.h"
#include "platform/time/RoutineState.h"

namespace platform {

/// Runs the routines of one engine. Routines are owned by an opaque owner (a component) so they can be
/// stopped together when it is destroyed or deactivated.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Runs the routine at once up to its first wait; returns none when it finished without waiting.
    Coroutine Start(const void* owner, Routine routine);
    void Stop(Coroutine coroutine);
    void StopAll(const void* owner);
    bool IsRunning(Coroutine coroutine) const;
    std::size_t RunningCount() const;

    /// The frame's routine phase: resumes every routine whose wait is over, in start order.
    void ResumeDue();
    /// Frees the frames of stopped and finished routines.
    void Collect();

    const Clock& clock() const { return clock_; }

private:
    bool IsDue(const RoutineState& state) const;
    void Resume(RoutineState& state);

    const Clock& clock_;
    std::vector<std::unique_ptr<RoutineState>> states_;
    int nextId_ = 1;
};

}  // namespace platform
