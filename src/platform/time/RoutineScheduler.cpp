/*
 * Starts routines and, once per `ResumeDue`, resumes those whose wait is over. `Start` takes over
 * the coroutine frame, ties it to a heap-held state and runs it to its first wait; later passes
 * check that state and resume its leaf. Stopping only sets a flag, so a routine may stop itself or
 * others while running. `Collect` destroys the flagged and finished frames and drops their states.
 */
#include "platform/time/RoutineScheduler.h"

#include <algorithm>

namespace platform {

RoutineScheduler::~RoutineScheduler() {
    // Destroying the outermost frame also destroys the `Routine` objects living in it, and these
    // destroy their nested frames in turn.
    for (auto& state : states_) state->top.destroy();
}

Coroutine RoutineScheduler::Start(const void* owner, Routine routine) {
    auto state = std::make_unique<RoutineState>();
    state->scheduler = this;
    state->owner = owner;
    state->id = nextId_++;
    state->top = routine.Release();
    // A moved-from `Routine` has no coroutine to run; it yields the empty `Coroutine`.
    if (!state->top) return {};
    state->top.promise().state = state.get();
    state->leaf = state->top;
    // The state lives on the heap, so this reference holds even if the routine starts others and
    // `states_` grows during `Resume`.
    RoutineState& started = *state;
    states_.push_back(std::move(state));
    Resume(started);
    if (started.finished || started.stopped) return {};
    return Coroutine{started.id};
}

void RoutineScheduler::Stop(Coroutine coroutine) {
    for (auto& state : states_) {
        // Ids start at 1, so the empty `Coroutine` with id 0 matches nothing.
        if (state->id == coroutine.id) state->stopped = true;
    }
}

void RoutineScheduler::StopAll(const void* owner) {
    for (auto& state : states_) {
        if (state->owner == owner) state->stopped = true;
    }
}

bool RoutineScheduler::IsRunning(Coroutine coroutine) const {
    return std::ranges::any_of(states_, [&](const auto& state) {
        return state->id == coroutine.id && !state->finished && !state->stopped;
    });
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(std::ranges::count_if(
        states_, [](const auto& state) { return !state->finished && !state->stopped; }));
}

bool RoutineScheduler::IsDue(const RoutineState& state) const {
    // The frame test makes even a zero-second wait last until the next frame. It comes before the
    // switch, so a condition is not called in the frame its wait began.
    if (state.finished || state.stopped || clock_.frameCount <= state.waitFrame) return false;
    switch (state.wait) {
        case RoutineWait::None:
        case RoutineWait::NextFrame:
            return true;
        case RoutineWait::GameTime:
            return clock_.time + kTimeEpsilon >= state.until;
        case RoutineWait::RealTime:
            return clock_.unscaledTime + kTimeEpsilon >= state.until;
        case RoutineWait::Condition:
            // An empty condition counts as met; calling an empty `std::function` would throw.
            return !state.condition || state.condition();
    }
    return false;
}

void RoutineScheduler::Resume(RoutineState& state) {
    // The old wait is cleared before resuming because the routine records its next one while it
    // runs; clearing afterwards would erase that.
    state.wait = RoutineWait::None;
    state.condition = nullptr;
    state.running = true;
    state.leaf.resume();
    state.running = false;
}

void RoutineScheduler::ResumeDue() {
    // Routines started during this phase already ran up to their first wait; they are not revisited.
    const std::size_t count = states_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState& state = *states_[i];
        // The flags are read just before each resume, so a routine stopped by an earlier one in
        // this pass does not run again.
        if (IsDue(state)) Resume(state);
    }
    Collect();
}

void RoutineScheduler::Collect() {
    // A routine may stop itself while it runs; its frame is freed only once it has suspended.
    std::erase_if(states_, [](std::unique_ptr<RoutineState>& state) {
        if (state->running || !(state->finished || state->stopped)) return false;
        state->top.destroy();
        return true;
    });
}

}  // namespace platform
