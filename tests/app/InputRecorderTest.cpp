/*
 * Feeds hand-made SDL events to the input system and compares the script the recorder writes with
 * the expected text. Events go through HandleEvent between steps, pass as recorded steps to the
 * recorder's Append, and end up as lines in a file, which is then loaded as a script again.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "InputRecorder.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/object/Engine.h"
#include "platform/storage/FileSystem.h"
#include "support/EngineFixture.h"

namespace {

using namespace platform;

class InputRecorderTest : public testing_support::EngineFixture {
protected:
    InputRecorderTest() { engine().Start<InputSystem>(); }

    void Mouse(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        // SDL_Event is a union: a motion holds its buttons as a mask, a press or release names one
        // button, so the two kinds fill different members.
        if (type == SDL_MOUSEMOTION) {
            event.motion.state = SDL_BUTTON_LMASK;
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        engine().Service<InputSystem>().HandleEvent(event);
    }
    void Key(Uint32 type, SDL_Keycode key) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        engine().Service<InputSystem>().HandleEvent(event);
    }
};

TEST_F(InputRecorderTest, AWindowsClicksAndKeysBecomeAScriptThatReplaysOnTheSameFrames) {
    const auto file = dataDir() / "played.txt";
    auto recorder = app::InputRecorder::Open(file.string());
    ASSERT_TRUE(recorder);
    engine().Service<InputSystem>().Record([&recorder](const auto& step) { recorder->Append(step); });
    // Input sent between steps counts for the frame about to run: after four steps the press is
    // written under frame 5.
    Step(4);
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 620);  // window y down: 100 px above the bottom of 720
    Step();
    Mouse(SDL_MOUSEMOTION, 130, 620);
    Mouse(SDL_MOUSEBUTTONUP, 130, 620);
    Key(SDL_KEYDOWN, SDLK_e);
    Step();
    Key(SDL_KEYUP, SDLK_e);
    Step();

    // The recorder is still open here, so its lines must reach the file without waiting for it to
    // close.
    const auto text = FileSystem::ReadText(file);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text,
              "# Recorded by ricochet --record; replay it with --input.\n"
              "5 down 0 100.00 100.00\n"
              "6 move 0 130.00 100.00\n"
              "6 up 0\n"
              "6 key down E\n"
              "7 key up E\n");
    const auto script = InputScript::Load(file);
    ASSERT_TRUE(script.script) << script.error;
    // Frame 6 holds the move, the release and the press of E.
    EXPECT_EQ(script.script->At(6).size(), 3u) << "the frames read back as they were played";
}

TEST_F(InputRecorderTest, AFileThatCannotBeWrittenIsRefused) {
    EXPECT_FALSE(app::InputRecorder::Open((dataDir() / "no-such-folder" / "played.txt").string()));
}

}  // namespace
