/*
 * Runs coroutines and timers frame by frame and checks on which frame each of their steps
 * happened. Waiter adds each step to events as a name and a frame number, such as "game@61", so a
 * whole schedule can be compared as one list. Step advances the engine by the given number of
 * frames, and 60 of them make one second of unscaled time. A routine runs up to its first wait
 * inside StartCoroutine and is resumed by later frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "platform/time/Time.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

/// Records the frame at which each step of its routines and timers ran.
class Waiter : public Component {
public:
    std::vector<std::string> events;

    void Mark(const std::string& what) { events.push_back(what + "@" + std::to_string(Time::frameCount())); }

    Routine GameWait(float seconds) {
        Mark("begin");
        co_await WaitForSeconds{seconds};
        Mark("game");
    }
    Routine RealWait(float seconds) {
        co_await WaitForSecondsRealtime{seconds};
        Mark("real");
    }
    Routine Frames() {
        co_await NextFrame{};
        Mark("next");
        co_await NextFrame{};
        Mark("next");
    }
    // The condition keeps a reference to flag while the routine waits, so the caller's variable
    // must outlive the routine.
    Routine Until(const bool& flag) {
        co_await WaitUntil{[&flag] { return flag; }};
        Mark("until");
    }
    Routine Inner() {
        co_await NextFrame{};
        Mark("inner");
    }
    // Awaiting another routine runs it to its end, and the outer one goes on in the same frame:
    // "inner@1" is followed by "outer@1".
    Routine Outer() {
        co_await Inner();
        Mark("outer");
        co_await Inner();
        Mark("outer");
    }
    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }
    // Stopping all routines from inside one does not cut it off on the spot. It runs on to its
    // next wait, so "after-stop" is recorded and "never" is not.
    Routine StopsItself() {
        co_await NextFrame{};
        StopAllCoroutines();
        Mark("after-stop");
        co_await NextFrame{};
        Mark("never");
    }
    void Tick() { Mark("tick"); }
    void Once() { Mark("once"); }
};

class Routines : public testing_support::EngineFixture {
protected:
    Waiter* waiter = GameObject::Create("Waiter")->AddComponent<Waiter>();
};

}  // namespace

TEST_F(Routines, WaitResumesOnTheFirstFrameAtWhichItsTimeHasPassed) {
    // One frame passes first, so the wait starts at frame 1 and must end at 61. After 59 more
    // steps it is frame 60, one too early.
    Step();
    waiter->StartCoroutine(waiter->GameWait(1.0f));
    Step(59);
    EXPECT_EQ(waiter->events, (std::vector<std::string>{"begin@1"}));
    Step();
    EXPECT_EQ(waiter->events.back(), "game@61");
}

TEST_F(Routines, GameTimeWaitsFollowTheTimeScaleAndRealTimeWaitsDoNot) {
    waiter->StartCoroutine(waiter->GameWait(1.0f));
    waiter->StartCoroutine(waiter->RealWait(1.0f));
    // The scale changes after both waits have begun and still applies to the game-time one: 60
    // frames give it only 0.5 seconds, so it needs 120.
    Time::SetTimeScale(0.5f);
    Step(60);
    EXPECT_EQ(waiter->events, (std::vector<std::string>{"begin@0", "real@60"}));
    Step(60);
    EXPECT_EQ(waiter->events.back(), "game@120");
}

TEST_F(Routines, PauseScalesSlowAndZeroStops) {
    struct Case {
        float scale;
        int frames;
        bool resumed;
    };
    // At scale 0.01 one game second takes 100 real seconds, which is 6000 frames; 5990 frames give
    // about 0.998 seconds. At scale 0 game time stands still, however many frames run.
    for (Case c : {Case{0.01f, 6000, true}, Case{0.01f, 5990, false}, Case{0.0f, 20000, false}}) {
        auto* w = GameObject::Create("W")->AddComponent<Waiter>();
        Time::SetTimeScale(c.scale);
        w->StartCoroutine(w->GameWait(1.0f));
        Step(c.frames);
        // Two events mean "begin" and "game"; a routine still waiting has only the first.
        EXPECT_EQ(w->events.size() == 2, c.resumed) << "scale " << c.scale << ", " << c.frames << " frames";
        Object::Destroy(w->gameObject());
        Time::SetTimeScale(1.0f);
        Step();
    }
}

TEST_F(Routines, NextFrameConditionsAndNestedRoutines) {
    bool flag = false;
    waiter->StartCoroutine(waiter->Frames());
    waiter->StartCoroutine(waiter->Until(flag));
    waiter->StartCoroutine(waiter->Outer());
    Step(3);
    flag = true;
    Step(2);
    // Within a frame the routines run in the order they were started, so "next" comes before
    // "inner". The flag is set after frame 3, and the condition is noticed on frame 4.
    EXPECT_EQ(waiter->events, (std::vector<std::string>{"next@1", "inner@1", "outer@1", "next@2", "inner@2",
                                                        "outer@2", "until@4"}));
}

TEST_F(Routines, DeactivationStopsRoutinesForGoodButDisablingDoesNot) {
    waiter->StartCoroutine(waiter->GameWait(0.1f));
    waiter->SetEnabled(false);
    Step(6);
    EXPECT_EQ(waiter->events.back(), "game@6");

    waiter->StartCoroutine(waiter->GameWait(0.1f));
    // Switching the object off and on again must not bring the routine back. Its 0.1 seconds are 6
    // frames, so 20 frames would have shown a "game" event.
    waiter->gameObject()->SetActive(false);
    waiter->gameObject()->SetActive(true);
    Step(20);
    EXPECT_EQ(waiter->events.back(), "begin@6");
}

TEST_F(Routines, DestroyedComponentDoesNotResume) {
    waiter->StartCoroutine(waiter->GameWait(0.1f));
    Object::Destroy(waiter);
    Step(20);
    EXPECT_EQ(engine().routines().RunningCount(), 0u);
}

TEST_F(Routines, StopCoroutineAndRoutinesThatStopThemselvesOrThrow) {
    const Coroutine stopped = waiter->StartCoroutine(waiter->GameWait(0.1f));
    waiter->StartCoroutine(waiter->StopsItself());
    waiter->StopCoroutine(stopped);
    Step(3);
    EXPECT_EQ(waiter->events, (std::vector<std::string>{"begin@0", "after-stop@1"}));

    waiter->StartCoroutine(waiter->Throws());
    Step(2);
    log.ExpectError("boom");
    // This is frame 5, and the first wait would have lasted until frame 6, so a count of 0 also
    // shows that StopCoroutine removed it.
    EXPECT_EQ(engine().routines().RunningCount(), 0u);
}

TEST_F(Routines, InactiveObjectStartsNoRoutine) {
    waiter->gameObject()->SetActive(false);
    EXPECT_FALSE(waiter->StartCoroutine(waiter->GameWait(0.1f)));
    EXPECT_TRUE(log.Contains("Routine not started", LogLevel::Warning));
}

TEST_F(Routines, DelayedAndRepeatingCallsCountGameTime) {
    waiter->Invoke(&Waiter::Once, 0.5f);
    waiter->InvokeRepeating(&Waiter::Tick, 1.0f, 1.0f);
    EXPECT_TRUE(waiter->IsInvoking(&Waiter::Tick));
    Step(180);
    // The repeating call has a delay of 1 second and then an interval of 1 second, hence 60, 120
    // and 180.
    EXPECT_EQ(waiter->events, (std::vector<std::string>{"once@30", "tick@60", "tick@120", "tick@180"}));
    waiter->CancelInvoke(&Waiter::Tick);
    EXPECT_FALSE(waiter->IsInvoking(&Waiter::Tick));
    Step(120);
    EXPECT_EQ(waiter->events.size(), 4u);
}

TEST_F(Routines, RepeatingCallsGoOnWhileDisabledStopAtScaleZeroAndEndWithTheComponent) {
    waiter->InvokeRepeating(&Waiter::Tick, 0.0f, 0.5f);
    waiter->SetEnabled(false);
    Step(60);
    // A delay of 0 fires on the next frame. Later calls are counted from the start and not from
    // that first call, which gives 30 and 60 instead of 31 and 61.
    EXPECT_EQ(waiter->events, (std::vector<std::string>{"tick@1", "tick@30", "tick@60"}));
    Time::SetTimeScale(0.0f);
    Step(600);
    EXPECT_EQ(waiter->events.size(), 3u);
    Time::SetTimeScale(1.0f);
    Object::Destroy(waiter);
    Step(120);
    EXPECT_FALSE(engine().timers().IsPending(waiter));
}

TEST_F(Routines, RepeatingCallNeedsAPositiveInterval) {
    // An interval of 0 is refused with an error, and no call is left pending, not even a single
    // one.
    waiter->InvokeRepeating(&Waiter::Tick, 0.0f, 0.0f);
    EXPECT_FALSE(waiter->IsInvoking());
    log.ExpectError("needs an interval above 0");
}
