/*
 * Runs animators frame by frame and checks their states, event calls and curve-driven fields. Each
 * test spawns an actor with a controller written as JSON, steps the engine and reads the animator,
 * the listener, the panels or the log. A frame tests transitions against the time already played
 * and then advances the clip, so a state entered in a frame has also played that frame's length.
 * Frames last a sixtieth of a second unless a test passes its own length, which is how one frame
 * is made to cross several events.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AnimationFixture.h"
#include "platform/object/GameObject.h"
#include "platform/time/Time.h"

using namespace platform;
using anim_testing::AnimationFixture;

namespace {

using Animation = AnimationFixture;

// Builds a controller that stays in Idle until the given condition lets it into Go. Both arguments
// are JSON objects, spliced in as they are. The transition has no exit time, so the condition
// alone decides.
std::string TwoStates(const std::string& parameter, const std::string& condition) {
    return R"({"parameters": [)" + parameter + R"(], "states": [{"name": "Idle"}, {"name": "Go"}],
      "transitions": [{"from": "Idle", "to": "Go", "conditions": [)" +
           condition + "]}]}";
}

// Three states in a row on one trigger, each state with a clip of one second.
constexpr const char* kTriggerChain = R"({
  "parameters": [{"name": "Next", "type": "Trigger"}],
  "states": [{"name": "A", "clip": "Second"}, {"name": "B", "clip": "Second"}, {"name": "C", "clip": "Second"}],
  "transitions": [
    {"from": "A", "to": "B", "conditions": [{"parameter": "Next", "mode": "Set"}]},
    {"from": "B", "to": "C", "conditions": [{"parameter": "Next", "mode": "Set"}]}],
  "clips": [{"name": "Second", "length": 1}]})";

}  // namespace

// Each case spawns a new animator, changes P and looks after one frame whether Idle gave way to
// Go. The edge cases sit on the threshold: 0.5 is not Greater than 0.5, and the Int default of 3
// passes Equals 3 but not Greater 3.
TEST_F(Animation, ConditionsDecideWhetherATransitionIsTaken) {
    struct Case {
        const char* what;
        std::string parameter;
        std::string condition;
        std::function<void(Animator&)> set;
        bool moves;
    };
    const std::string flag = R"({"name": "P", "type": "Bool"})";
    const std::string number = R"({"name": "P", "type": "Float"})";
    const std::string count = R"({"name": "P", "type": "Int", "default": 3})";
    const std::string trigger = R"({"name": "P", "type": "Trigger"})";
    // std::to_string prints six decimals, so an Int parameter is compared with 3.000000. Both 0.5
    // and 0.25 survive the trip through text exactly, which the equality cases need.
    auto mode = [](const char* m, float threshold) {
        return R"({"parameter": "P", "mode": ")" + std::string(m) + R"(", "threshold": )" +
               std::to_string(threshold) + "}";
    };
    const std::vector<Case> cases = {
        {"bool set true", flag, mode("True", 0), [](Animator& a) { a.SetBool("P", true); }, true},
        {"bool left false", flag, mode("True", 0), [](Animator&) {}, false},
        {"bool False on a default of false", flag, mode("False", 0), [](Animator&) {}, true},
        {"float above", number, mode("Greater", 0.5f), [](Animator& a) { a.SetFloat("P", 0.6f); }, true},
        {"float equal is not above", number, mode("Greater", 0.5f),
         [](Animator& a) { a.SetFloat("P", 0.5f); }, false},
        {"float below", number, mode("Less", 0.5f), [](Animator& a) { a.SetFloat("P", -1.0f); }, true},
        {"float equals", number, mode("Equals", 0.25f), [](Animator& a) { a.SetFloat("P", 0.25f); }, true},
        {"int above", count, mode("Greater", 3), [](Animator& a) { a.SetInteger("P", 4); }, true},
        {"int default not above", count, mode("Greater", 3), [](Animator&) {}, false},
        {"int default equals", count, mode("Equals", 3), [](Animator&) {}, true},
        {"trigger set", trigger, mode("Set", 0), [](Animator& a) { a.SetTrigger("P"); }, true},
        {"trigger reset before the frame", trigger, mode("Set", 0),
         [](Animator& a) {
             // Both calls come before the frame, so the transition test finds the trigger already
             // cleared.
             a.SetTrigger("P");
             a.ResetTrigger("P");
         },
         false},
    };
    for (const auto& c : cases) {
        Animator* animator = Spawn(TwoStates(c.parameter, c.condition));
        ASSERT_TRUE(animator->IsInState("Idle")) << c.what;
        c.set(*animator);
        Step();
        EXPECT_EQ(animator->IsInState("Go"), c.moves) << c.what;
    }
    EXPECT_FALSE(log.Contains("", LogLevel::Warning));
}

// If the trigger outlived the step from A to B, the transition from B to C would take it in one of
// the three extra frames.
TEST_F(Animation, ATriggerFiresOneTransitionAndIsConsumed) {
    Animator* animator = Spawn(kTriggerChain);
    animator->SetTrigger("Next");
    Step();
    EXPECT_EQ(animator->GetCurrentStateName(), "B");
    // GetBool also reads triggers: true while pending, false once consumed.
    EXPECT_FALSE(animator->GetBool("Next"));
    Step(3);
    EXPECT_EQ(animator->GetCurrentStateName(), "B") << "a consumed trigger fires nothing more";

    animator->SetTrigger("Next");
    Step();
    EXPECT_EQ(animator->GetCurrentStateName(), "C");
    // C has no transition out, so nothing tests Next and five frames leave it set.
    animator->SetTrigger("Next");
    Step(5);
    EXPECT_TRUE(animator->GetBool("Next")) << "a trigger no transition tests stays pending";
}

// Die stays true, so the condition for Dead holds in the later frames too. Entering Dead again
// would put its clip back to the start each time. Instead the clip plays one frame on entry and
// ten more, 11/60 s.
TEST_F(Animation, AnAnyStateTransitionLeavesEveryStateButDoesNotRestartItsTarget) {
    Animator* animator = Spawn(R"({
      "parameters": [{"name": "Die", "type": "Bool"}, {"name": "Run", "type": "Bool"}],
      "states": [{"name": "Walk", "clip": "Second"}, {"name": "Running", "clip": "Second"},
                 {"name": "Dead", "clip": "Second"}],
      "transitions": [
        {"from": "Walk", "to": "Running", "conditions": [{"parameter": "Run", "mode": "True"}]},
        {"anyState": true, "to": "Dead", "conditions": [{"parameter": "Die", "mode": "True"}]}],
      "clips": [{"name": "Second", "length": 1}]})");
    animator->SetBool("Run", true);
    Step();
    ASSERT_TRUE(animator->IsInState("Running"));
    animator->SetBool("Die", true);
    Step();
    EXPECT_TRUE(animator->IsInState("Dead"));
    Step(10);
    EXPECT_NEAR(animator->GetCurrentStateTime(), 11.0 / 60.0, 1e-6) << "the held bool does not restart Dead";
}

// Exit time is a fraction of the clip's length. Here 0.5 is reached at the end of frame 30, and
// frame 31 is the first to find it already played, so that one switches. The second transition
// needs its exit time and its condition together.
TEST_F(Animation, ExitTimeWaitsForThatFractionOfTheClip) {
    Animator* animator = Spawn(R"({
      "parameters": [{"name": "Ready", "type": "Bool"}],
      "states": [{"name": "A", "clip": "Second"}, {"name": "B", "clip": "Second"}, {"name": "C"}],
      "transitions": [
        {"from": "A", "to": "B", "exitTime": 0.5},
        {"from": "B", "to": "C", "exitTime": 0.25, "conditions": [{"parameter": "Ready", "mode": "True"}]}],
      "clips": [{"name": "Second", "length": 1}]})");
    Step(30);
    EXPECT_EQ(animator->GetCurrentStateName(), "A") << "half the clip has only just played";
    Step();
    EXPECT_EQ(animator->GetCurrentStateName(), "B");

    // One frame on entry and forty more make 41/60 s, well past 0.25, so only Ready holds B back.
    Step(40);
    EXPECT_EQ(animator->GetCurrentStateName(), "B") << "the exit time alone does not switch";
    animator->SetBool("Ready", true);
    Step();
    EXPECT_EQ(animator->GetCurrentStateName(), "C");
}

// The events are listed last to first but fire by time. Hit lies exactly on the clip's end and
// still fires, and seventy frames run past that end, so a repeat would show in the list.
TEST_F(Animation, EventsCallTheirOperationOnEveryComponentThatHasIt) {
    Spawn(R"({"states": [{"name": "Play", "clip": "Shot"}],
      "clips": [{"name": "Shot", "length": 1, "events": [
        {"time": 1, "operation": "Hit"}, {"time": 0.5, "operation": "Count", "argument": 7},
        {"time": 0, "operation": "Begin"}]}]})");
    Step(70);
    const auto& calls = listener().calls;
    ASSERT_EQ(listener().Operations(), (std::vector<std::string>{"Begin", "Count", "Hit"}));
    EXPECT_NEAR(calls[0].time, 1.0 / 60.0, 1e-9) << "an event at 0 fires in the frame the state is entered";
    EXPECT_NEAR(calls[1].time, 0.5, 1e-6);
    EXPECT_EQ(std::get<std::int32_t>(calls[1].argument), 7);
    EXPECT_NEAR(calls[2].time, 1.0, 1e-6);
    // Echo registers Hit alone, so this one event reaches both it and the listener.
    EXPECT_EQ(GameObject::Find("Actor")->GetComponent<anim_testing::Echo>()->hits, 1);
}

// One second covers four loops of 0.25 s. The event at 0 fires on entry and again at each wrap,
// including the one at exactly 1 s, while Hit falls at 0.1, 0.35, 0.6 and 0.85.
TEST_F(Animation, ALoopingClipFiresItsEventsOncePerLoop) {
    Spawn(R"({"states": [{"name": "Walk", "clip": "Step"}],
      "clips": [{"name": "Step", "length": 0.25, "loop": true, "events": [
        {"time": 0, "operation": "Begin"}, {"time": 0.1, "operation": "Hit"}]}]})");
    StepSeconds(1.0);
    const auto operations = listener().Operations();
    EXPECT_EQ(std::count(operations.begin(), operations.end(), "Begin"), 5) << "at 0, 0.25, 0.5, 0.75 and 1";
    EXPECT_EQ(std::count(operations.begin(), operations.end(), "Hit"), 4);

    // Emptied so that the comparison below sees the long frame alone.
    listener().calls.clear();
    engine().Step(0.3);  // one long frame, 1.0 → 1.3, crosses 1.1 and 1.25
    EXPECT_EQ(listener().Operations(), (std::vector<std::string>{"Hit", "Begin"}));
}

// A single 0.3 s frame runs past the whole 0.2 s clip. The arguments number the events by time,
// not by their place in the text, so calls[i] must carry i + 1. Ten further frames would show up a
// finished clip firing again.
TEST_F(Animation, ALongFrameFiresTheRemainingEventsOfAClipOnceInOrder) {
    Spawn(R"({"states": [{"name": "Play", "clip": "Burst"}],
      "clips": [{"name": "Burst", "length": 0.2, "events": [
        {"time": 0.15, "operation": "Count", "argument": 3}, {"time": 0.05, "operation": "Count", "argument": 1},
        {"time": 0.1, "operation": "Count", "argument": 2}]}]})");
    engine().Step(0.3);
    Step(10);
    const auto& calls = listener().calls;
    // The loop below indexes three calls, so a shorter list has to end the test first.
    ASSERT_EQ(calls.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(std::get<std::int32_t>(calls[i].argument), i + 1);
}

// The long frame would carry the clip to 0.3, past both events. Stop disables the animator from
// inside its own step, so Hit at 0.2 is held back and the clip time stays at 0.1.
TEST_F(Animation, AnEventThatDisablesTheAnimatorStopsTheRestOfItsStep) {
    Animator* animator = Spawn(R"({"states": [{"name": "Play", "clip": "Death"}],
      "clips": [{"name": "Death", "length": 1, "events": [
        {"time": 0.1, "operation": "Stop"}, {"time": 0.2, "operation": "Hit"}]}]})");
    engine().Step(0.3);
    EXPECT_EQ(listener().Operations(), (std::vector<std::string>{"Stop"}));
    EXPECT_NEAR(animator->GetCurrentStateTime(), 0.1, 1e-6) << "the clip rests at the stopping event";
    Step(10);
    EXPECT_NEAR(animator->GetCurrentStateTime(), 0.1, 1e-6) << "a disabled animator does not advance";

    animator->SetEnabled(true);
    // Seven frames take the clip from 0.1 to about 0.217, past Hit at 0.2; six would land on 0.2
    // itself, where rounding decides. Stop is already behind and does not fire again.
    Step(7);
    EXPECT_EQ(listener().Operations(), (std::vector<std::string>{"Stop", "Hit"}))
        << "the rest of the clip plays on";
}

// The 0.1 s clip loops about ten times in this second and meets the unknown operation in each
// loop, yet one error is logged.
TEST_F(Animation, AnEventNoComponentHasIsReportedOnce) {
    Spawn(R"({"states": [{"name": "Idle", "clip": "Loop"}],
      "clips": [{"name": "Loop", "length": 0.1, "loop": true, "events": [{"time": 0.05, "operation": "Vanish"}]}]})");
    StepSeconds(1.0);
    EXPECT_EQ(log.Count("'Vanish'"), 1);
    log.ExpectError("Animator on 'Actor': clip 'Loop' calls 'Vanish'");
}

// Keys are pairs of time and value. A curve without a path drives the animator's own object. The
// last two curves are wrong on purpose, one in its path and one in its field, and the other four
// must run regardless.
TEST_F(Animation, CurvesDriveFloatFieldsOnTheObjectAndItsChildren) {
    Spawn(R"({"states": [{"name": "Show", "clip": "Show"}],
      "clips": [{"name": "Show", "length": 1, "curves": [
        {"component": "Panel", "field": "Opacity", "keys": [[0, 1], [1, 0]]},
        {"path": "Panel/Cover", "component": "Panel", "field": "color.a", "keys": [[0, 0], [1, 1]]},
        {"path": "Panel/Cover", "component": "Panel", "field": "offset.y", "keys": [[0, 0], [0.5, 10], [1, 0]]},
        {"path": "Panel/Cover", "component": "Panel", "field": "settings.Speed", "keys": [[0, 2], [1, 4]]},
        {"path": "Panel/Nowhere", "component": "Panel", "field": "Opacity", "keys": [[0, 0]]},
        {"path": "Panel/Cover", "component": "Panel", "field": "color.q", "keys": [[0, 0]]}]}]})");
    // Half a second in, Opacity and alpha are midway between 0 and 1, Speed is midway from 2 to 4,
    // and offset.y is at its middle key.
    Step(30);
    EXPECT_NEAR(ownPanel().Opacity, 0.5f, 1e-5f);
    EXPECT_NEAR(cover().color.a, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(cover().color.r, 1.0f) << "only the named channel moves";
    EXPECT_NEAR(cover().offset.y, 10.0f, 1e-3f);
    EXPECT_NEAR(cover().settings.Speed, 3.0f, 1e-5f);

    Step(60);
    EXPECT_FLOAT_EQ(ownPanel().Opacity, 0.0f) << "a finished clip holds its last value";
    EXPECT_FLOAT_EQ(cover().color.a, 1.0f);
    // Ninety frames have run by now, so a report per frame would count far more than one.
    EXPECT_EQ(log.Count("no child 'Panel/Nowhere'"), 1);
    EXPECT_EQ(log.Count("Panel has no float field 'color.q'"), 1);
    log.ExpectError("no child 'Panel/Nowhere'");
    log.ExpectError("Panel has no float field 'color.q'");
}

// At a scale of 0.01, 0.6 s of frames move the game clock by 0.006 s, far short of the 0.5 s clip.
// The unscaled clock gets the full 0.6 s and passes the exit.
TEST_F(Animation, UnscaledTimeKeepsItsPaceWhileTheGameIsSlowed) {
    const char* controller = R"({"states": [{"name": "Fading", "clip": "Half"}, {"name": "Done"}],
      "transitions": [{"from": "Fading", "to": "Done", "exitTime": 1}],
      "clips": [{"name": "Half", "length": 0.5}]})";
    Time::SetTimeScale(0.01f);
    Animator* scaled = Spawn(controller);
    StepSeconds(0.6);
    EXPECT_TRUE(scaled->IsInState("Fading"));

    // Spawning replaces the scene that scaled belongs to, so that pointer is not used from here
    // on.
    Animator* unscaled = Spawn(controller, "UnscaledTime");
    StepSeconds(0.6);
    EXPECT_TRUE(unscaled->IsInState("Done"));
}

// Thirty frames at double speed play 1 s of the clip. No trigger is set, so the time read is that
// of A throughout. A refused speed leaves the earlier one in force.
TEST_F(Animation, SpeedScalesTheClockAndRefusesNegativeValues) {
    Animator* animator = Spawn(kTriggerChain);
    animator->SetSpeed(2.0f);
    Step(30);
    EXPECT_NEAR(animator->GetCurrentStateTime(), 1.0, 1e-6);
    animator->SetSpeed(-1.0f);
    EXPECT_FLOAT_EQ(animator->speed(), 2.0f);
    EXPECT_TRUE(log.Contains("speed -1.000000 refused", LogLevel::Warning));
}

// Three writes and one read of Nope share a single warning.
TEST_F(Animation, UnknownParametersOrKindsWarnOnceAndChangeNothing) {
    Animator* animator =
        Spawn(TwoStates(R"({"name": "P", "type": "Bool"})", R"({"parameter": "P", "mode": "True"})"));
    for (int i = 0; i < 3; ++i) animator->SetBool("Nope", true);
    animator->SetFloat("P", 1.0f);
    animator->SetTrigger("P");
    EXPECT_FLOAT_EQ(animator->GetFloat("Nope"), 0.0f);
    // Gives the transition its chance: had either call of the wrong kind set P, this frame would
    // enter Go.
    Step();
    EXPECT_EQ(log.Count("no parameter named 'Nope'"), 1);
    EXPECT_TRUE(log.Contains("parameter 'P' is of type Bool, not Float", LogLevel::Warning));
    EXPECT_FALSE(animator->GetBool("P"));
    EXPECT_TRUE(animator->IsInState("Idle"));
}
