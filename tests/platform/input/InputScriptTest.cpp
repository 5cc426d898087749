/*
 * Checks the text format for scripted input in two stages. The plain tests parse text and look at
 * the events filed under each frame, or at the message for a line that cannot be read. The
 * ScriptReplay tests hand a parsed script to the input service and step the engine, reading
 * touches and keys as game code would. Frames count from 1, and the first Step after Play is frame
 * 1, so the step counts in a replay have to add up to the frame named in the script.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include <glm/geometric.hpp>

#include "InputFixture.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"

using namespace platform;

namespace {

// The event at that place has to exist and be a pointer event: std::get throws
// std::bad_variant_access for a key event, and the index is not checked here.
const PointerEvent& PointerAt(const InputScript& script, std::uint64_t frame, std::size_t index = 0) {
    return std::get<PointerEvent>(script.At(frame)[index].action);
}

// A parse failure is reported with the parser's message but does not stop the test, which carries
// on with an empty script.
InputScript ParseGood(std::string_view text) {
    auto parsed = InputScript::Parse(text);
    EXPECT_TRUE(parsed.script) << parsed.error;
    return parsed.script ? std::move(*parsed.script) : InputScript{};
}

class ScriptReplay : public InputFixture {};

}  // namespace

TEST(InputScript, ReadsEveryCommandIntoFrames) {
    // The lines are out of frame order on purpose, and blank lines, indentation and trailing
    // comments are mixed in, so events have to be filed by their number and not by their position.
    const InputScript script = ParseGood(R"(# a comment line, then a blank one

        300 key down A   # trailing comment
        120 tap 640 360
        130 down 2 100 200
        131 move 2 150.5 200
        140 up 2
        200 drag 100 100 300 100 4
        340 key press Space
        330 key up A
    )");
    // A tap expands to a down and an up in the same frame, in that order.
    ASSERT_EQ(script.At(120).size(), 2u);
    EXPECT_EQ(PointerAt(script, 120, 0).kind, PointerEvent::Kind::Down);
    EXPECT_EQ(PointerAt(script, 120, 1).kind, PointerEvent::Kind::Up);
    EXPECT_EQ(PointerAt(script, 131).finger, 2);
    EXPECT_EQ(PointerAt(script, 131).position, glm::vec2(150.5f, 200));
    EXPECT_FALSE(PointerAt(script, 140).position) << "an up ends where the finger is";

    // The drag covers 200 units in 4 frames, so it moves 50 a frame: x is 100 at frame 200, 200 at
    // frame 202 and 300 at frame 204. The finger lifts one frame later, at 205, and nothing is
    // left for 206.
    EXPECT_EQ(PointerAt(script, 200).position, glm::vec2(100, 100));
    EXPECT_EQ(PointerAt(script, 202).position, glm::vec2(200, 100));
    EXPECT_EQ(PointerAt(script, 204).position, glm::vec2(300, 100));
    EXPECT_EQ(PointerAt(script, 205).kind, PointerEvent::Kind::Up);
    EXPECT_TRUE(script.At(206).empty());

    ASSERT_EQ(script.At(340).size(), 2u);
    EXPECT_TRUE(std::get<KeyEvent>(script.At(340)[0].action).down);
    EXPECT_FALSE(std::get<KeyEvent>(script.At(340)[1].action).down);
    EXPECT_EQ(std::get<KeyEvent>(script.At(330)[0].action).key, KeyCode::A);
    EXPECT_EQ(script.lastFrame(), 340u) << "the latest frame, wherever its line stands";
}

// Each case expects the message to give the line number counted from 1, the line as written and
// the reason. Searching for the pieces leaves the text around them free to change.
TEST(InputScript, ALineThatCannotBeReadNamesItsNumberAndText) {
    struct Case {
        std::string text;
        int line;
        std::string badLine;
        std::string why;
    };
    // In the drag from frame 18446744073709551615, the largest 64-bit number, there is no later
    // frame left for its end. The last case shows that blank lines count towards the line number
    // and that the quoted text keeps its comment but loses the carriage return.
    const Case cases[] = {
        {"tap 640 360", 1, "tap 640 360", "starts with a frame number"},
        {"# fine\n0 tap 1 2", 2, "0 tap 1 2", "starts with a frame number from 1"},
        {"5", 1, "5", "needs a command"},
        {"1 tap 1 1\n5 jump 1 2", 2, "5 jump 1 2", "unknown command 'jump'"},
        {"5 tap 640", 1, "5 tap 640", "tap takes X Y"},
        {"5 move 0 1 2 3", 1, "5 move 0 1 2 3", "move takes FINGER X Y"},
        {"5 tap 640 x", 1, "5 tap 640 x", "x and y must be numbers"},
        {"5 tap inf 3", 1, "5 tap inf 3", "x and y must be numbers"},
        {"5 down 10 1 1", 1, "5 down 10 1 1", "finger must be a number from 0 to 9"},
        {"5 up -1", 1, "5 up -1", "finger must be"},
        {"5 drag 0 0 1 1 0", 1, "5 drag 0 0 1 1 0", "from 1 to 3600 frames"},
        {"18446744073709551615 drag 0 0 1 1 1", 1, "18446744073709551615 drag 0 0 1 1 1",
         "past the last frame"},
        {"5 key hold A", 1, "5 key hold A", "down, up or press, not 'hold'"},
        {"\n\n5 key down Shift  # left shift\r\n", 3, "5 key down Shift  # left shift",
         "unknown key 'Shift'"},
    };
    for (const Case& c : cases) {
        const auto parsed = InputScript::Parse(c.text);
        EXPECT_FALSE(parsed.script) << c.text;
        const std::string where = "line " + std::to_string(c.line) + " (\"" + c.badLine + "\"): ";
        EXPECT_NE(parsed.error.find(where), std::string::npos) << parsed.error;
        EXPECT_NE(parsed.error.find(c.why), std::string::npos) << parsed.error;
    }
    EXPECT_NE(InputScript::Load("/nonexistent/moves.txt").error.find("cannot read /nonexistent/moves.txt"),
              std::string::npos);
}

// Though a tap files its down and up under one frame, the game sees Began in one frame and Ended
// in the next. The second tap, due in frame 2, is therefore held back to frame 3, and it still
// counts as a double tap.
TEST_F(ScriptReplay, DrivesTouchesAndKeysFrameByFrame) {
    input.Play(ParseGood("1 tap 640 360\n2 tap 640 360\n10 drag 100 100 300 100 4\n20 key press Space\n"));
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).tapCount, 1);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began)
        << "the second tap begins once the first has ended";
    EXPECT_EQ(Input::GetTouch(0).tapCount, 2);

    Step(7);  // frame 10
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(100, 100));
    // Two frames into the drag, at frame 12, the finger is at 100 + 2 * 50 = 200, and the delta
    // covers the last frame alone.
    Step(2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(200, 100));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(50, 0));
    Step(3);  // frame 15
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(300, 100));

    Step(5);  // frame 20
    // A press puts down and up in one frame too, and the release is likewise seen one frame later,
    // at 21.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
}

TEST_F(ScriptReplay, AScriptedDoubleTapAimsTheMainCameraAtWhatItLooksAt) {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform().SetPosition({0, 10, -10});
    eye->transform().LookAt({2, 0, 3});
    eye->AddComponent<Camera>();
    input.Play(ParseGood("30 tap 640 360\n31 tap 640 360\n"));

    // The taps start at frames 30 and 31, but the first ends in frame 31, so the second begins in
    // frame 32, the frame checked here.
    Step(32);
    ASSERT_EQ(Input::touchCount(), 1);
    const Touch touch = Input::GetTouch(0);
    ASSERT_EQ(touch.phase, TouchPhase::Began);
    ASSERT_EQ(touch.tapCount, 2);
    const Ray ray = Camera::main()->ScreenPointToRay(touch.position);
    // Follows the ray down to the plane y = 0. The distance is the origin's height over the
    // downward slope, so an origin at y 10 with a direction of y -0.5 gives 20. It should land on
    // the point the camera was turned to.
    const glm::vec3 ground = ray.GetPoint(-ray.origin.y / ray.direction.y);
    EXPECT_LT(glm::distance(ground, glm::vec3(2, 0, 3)), 1e-3f);
}
