/*
 * Checks how controller text becomes a controller, and what happens when it cannot. Two tests call
 * the parser directly, with a name it puts in front of its errors; the last goes through resource
 * paths and an animator in a scene. Together they hold one rule: bad input yields a null
 * controller and a logged error saying where, and an animator left without a controller can still
 * be called and stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimationFixture.h"
#include "platform/anim/AnimatorController.h"

using namespace platform;
using anim_testing::AnimationFixture;

namespace {

using Controllers = AnimationFixture;

constexpr const char* kName = "Resources/Anim/Bad.json";

}  // namespace

// The std::get calls check the type as well as the value, since they throw when the variant holds
// another alternative: the JSON integer 2 must arrive as a float for Speed, while -4 must be an
// int32 for Hits.
TEST_F(Controllers, ReadsDefaultsResolvesNamesAndSortsEvents) {
    auto controller = AnimatorController::Parse(R"({
      "parameters": [{"name": "Speed", "type": "Float", "default": 2}, {"name": "Hits", "type": "Int", "default": -4},
                     {"name": "Armed", "type": "Bool", "default": true}, {"name": "Go", "type": "Trigger"}],
      "states": [{"name": "Idle", "clip": "Breathe"}, {"name": "Run"}],
      "transitions": [{"anyState": true, "to": "Run", "duration": 0.25,
                       "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.1}]}],
      "clips": [{"name": "Breathe", "length": 2, "loop": true,
                 "events": [{"time": 1.5, "operation": "B"}, {"time": 0.5, "operation": "A", "argument": "left"}]}]})",
                                                kName);
    // The rest dereferences the result, so a failed parse has to end the test here.
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->defaultState(), 0u) << "without a default state the first one starts";
    const auto parameters = controller->parameters();
    EXPECT_EQ(std::get<float>(parameters[0].defaultValue), 2.0f);
    EXPECT_EQ(std::get<std::int32_t>(parameters[1].defaultValue), -4);
    EXPECT_TRUE(std::get<bool>(parameters[2].defaultValue));
    // Go gives no default; a trigger's value is held as a bool and starts false.
    EXPECT_FALSE(std::get<bool>(parameters[3].defaultValue));
    // Run is second in the states list, so its name resolves to index 1.
    EXPECT_EQ(controller->transitions()[0].toIndex, 1u);
    // Run names no clip, which is allowed and gives null.
    EXPECT_EQ(controller->ClipOf(1), nullptr);
    // The text lists 1.5 before 0.5; finding A first shows that parsing sorted them by time.
    const auto& events = controller->ClipOf(0)->events;
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].operation, "A");
    EXPECT_EQ(std::get<std::string>(events[0].argument), "left");
    EXPECT_FALSE(log.Contains("", LogLevel::Error));
}

// Each text breaks one rule, and where an element is at fault the message gives its path, such as
// clips[0].curves[0]. For a repeated state name that is the second use, states[1]. Events may be
// listed in any order, but curve keys may not: [[1, 0], [0, 1]] has times 1 then 0 and is refused.
TEST_F(Controllers, MalformedControllersAreRefusedWithWhatAndWhere) {
    struct Case {
        const char* text;
        const char* problem;
    };
    const std::vector<Case> cases = {
        {"{\"states\": [", "not valid JSON"},
        {"[]", "expected a JSON object"},
        {"{}", "states: a controller needs at least one state"},
        {R"({"states": [{"name": "A"}], "clips": [{"name": "C", "length": "long"}]})",
         "field 'clips[0].length': expected a number"},
        {R"({"states": [{"name": "A"}], "clips": [{"name": "C", "length": 0}]})",
         "clips[0]: the length must be"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "states[1]: the name 'A' is used twice"},
        {R"({"states": [{"name": "A", "clip": "Missing"}]})", "states[0]: no clip named 'Missing'"},
        {R"({"states": [{"name": "A"}], "defaultState": "B"})", "defaultState: no state named 'B'"},
        {R"({"parameters": [{"name": "P", "type": "Colour"}], "states": [{"name": "A"}]})",
         "field 'parameters[0].type': 'Colour' is not a member"},
        {R"({"parameters": [{"name": "P", "type": "Int", "default": 1.5}], "states": [{"name": "A"}]})",
         "parameters[0]: the default does not fit the type Int"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "Nowhere"}]})",
         "transitions[0]: no state named 'Nowhere'"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "anyState": true, "to": "A"}]})",
         "transitions[0]: needs either a 'from' state or \"anyState\": true"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "Q"}]}]})",
         "transitions[0].conditions[0]: no parameter named 'Q'"},
        {R"({"parameters": [{"name": "P", "type": "Bool"}], "states": [{"name": "A"}],
             "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "P", "mode": "Greater"}]}]})",
         "transitions[0].conditions[0]: this mode cannot test the Bool parameter 'P'"},
        {R"({"states": [{"name": "A"}], "clips": [{"name": "C", "length": 1, "events": [{"time": 2, "operation": "X"}]}]})",
         "clips[0].events[0]: the time must lie within the clip's length"},
        {R"({"states": [{"name": "A"}], "clips": [{"name": "C", "curves": [{"component": "Panel", "field": "Opacity",
             "keys": [[1, 0], [0, 1]]}]}]})",
         "clips[0].curves[0]: the keys must be finite and sorted by time"},
    };
    for (const auto& c : cases) {
        // Keeps an earlier case's error from satisfying this one's expectation.
        log.Clear();
        EXPECT_EQ(AnimatorController::Parse(c.text, kName), nullptr) << c.text;
        log.ExpectError(std::string(kName) + ": " + c.problem);
    }
}

// Uses SpawnWithPath because Spawn writes a file for its path, and one of these paths must have
// none.
TEST_F(Controllers, AnAnimatorWithAMissingOrMalformedControllerSaysSoAndDoesNothing) {
    WriteResource("Anim/Broken", R"({"states": [{"name": "A", "clip": "Missing"}]})");
    for (const char* path : {"Anim/Absent", "Anim/Broken"}) {
        log.Clear();
        Animator* animator = SpawnWithPath(path);
        // Two errors are expected for each path: one from loading, which names the file, and one
        // from the animator, which names its object and the path as the scene gave it.
        log.ExpectError("Resources/" + std::string(path) + ".json: ");
        log.ExpectError("Animator on 'Actor': controller '" + std::string(path) + "' could not be loaded");
        EXPECT_EQ(animator->controller(), nullptr);
        animator->SetTrigger("FadeOut");
        Step(3);
        EXPECT_EQ(animator->GetCurrentStateName(), "");
        EXPECT_FALSE(animator->IsInState(""));
    }
}
