/*
 * Passes control between nested coroutines and records what a suspended one is waiting for.
 * Awaiting a `Routine` makes it the leaf of the caller's `RoutineState` and jumps into it; when it
 * ends, its final awaiter makes the caller the leaf again and jumps back. The wait types only note
 * a time, a condition or the frame, then leave the coroutine suspended until the scheduler resumes
 * the leaf.
 */
#include "platform/time/Routine.h"

#include <exception>
#include <string>

#include "platform/log/Log.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/time/RoutineState.h"

namespace platform {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    RoutineState* state = promise.state;
    // After an unhandled exception `finished` is already set when the final suspend is reached, so
    // the caller is not resumed. The no-op coroutine hands control back to whoever called
    // `resume()`.
    if (promise.caller && !state->finished) {
        state->leaf = promise.caller;
        return promise.caller;
    }
    state->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error("Routine ended by an exception: " + what);
    // The whole chain ends: the callers must not go on as if this step had succeeded.
    if (state != nullptr) state->finished = true;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) noexcept {
    promise_type& child = handle_.promise();
    // Sharing the caller's state lets a wait at any depth land in the one record that the
    // scheduler checks.
    child.state = caller.promise().state;
    child.caller = caller;
    child.state->leaf = handle_;
    // Returning the handle starts the child at once, in the same frame, while the caller stays
    // suspended.
    return handle_;
}

void WaitForSeconds::await_suspend(Routine::Handle routine) const noexcept {
    RoutineState& state = *routine.promise().state;
    // The deadline counts from the frame's clock value: 0.5 s awaited at game time 10.0 is over at
    // 10.5.
    state.SetWait(RoutineWait::GameTime, state.scheduler->clock().time + seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle routine) const noexcept {
    RoutineState& state = *routine.promise().state;
    state.SetWait(RoutineWait::RealTime, state.scheduler->clock().unscaledTime + seconds);
}

void NextFrame::await_suspend(Routine::Handle routine) const noexcept {
    routine.promise().state->SetWait(RoutineWait::NextFrame);
}

void WaitUntil::await_suspend(Routine::Handle routine) const noexcept {
    RoutineState& state = *routine.promise().state;
    // The state gets its own copy, which the scheduler tests in later frames and drops on
    // resuming.
    state.condition = condition;
    state.SetWait(RoutineWait::Condition);
}

}  // namespace platform
