/*
 * Checks how keys, on-screen controls and window key events turn into the axes and buttons that
 * game code reads through Input. Input is queued on the fixture's input service, directly or as
 * SDL events, and becomes readable only after a Step, which runs the input phase. Virtual axis
 * values are the exception, since they show without a Step. The tests therefore feed, step and
 * then read, and they release what they pressed before the next case, because key state carries
 * over between frames.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <string>
#include <vector>

#include "InputFixture.h"
#include "platform/input/Input.h"

using namespace platform;

namespace {

class AxesAndButtons : public InputFixture {
protected:
    // Queues one change for each key and then runs a single frame, so all the keys change
    // together. An empty list just steps a frame, which gives the idle case.
    void Hold(const std::vector<KeyCode>& keys, bool down) {
        for (KeyCode key : keys) Key(key, down);
        Step();
    }
};

SDL_Event KeyEventOf(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    // SDL_Event is a union, so it is zeroed before the key member is filled in.
    SDL_Event event{};
    event.key.type = type;
    event.key.repeat = repeat;
    event.key.keysym.sym = key;
    return event;
}

}  // namespace

TEST_F(AxesAndButtons, HorizontalComesRawFromTheKeys) {
    struct Case {
        std::vector<KeyCode> held;
        float horizontal;
    };
    // Opposite keys cancel out, so A with D gives 0, while two keys for the same direction do not
    // add up: D with RightArrow stays at 1, not 2. W belongs to the other axis and leaves this one
    // at 0.
    const Case cases[] = {
        {{}, 0.0f},
        {{KeyCode::D}, 1.0f},
        {{KeyCode::A}, -1.0f},
        {{KeyCode::RightArrow}, 1.0f},
        {{KeyCode::LeftArrow}, -1.0f},
        {{KeyCode::A, KeyCode::D}, 0.0f},
        {{KeyCode::D, KeyCode::RightArrow}, 1.0f},
        {{KeyCode::W}, 0.0f},
    };
    for (const Case& c : cases) {
        Hold(c.held, true);
        EXPECT_EQ(Input::GetAxis("Horizontal"), c.horizontal) << c.held.size() << " keys";
        // Without this release, keys from one case would still be down in the next and change its
        // sum.
        Hold(c.held, false);
    }
    Hold({KeyCode::W}, true);
    EXPECT_EQ(Input::GetAxis("Vertical"), 1.0f);
    EXPECT_FALSE(log.Contains("", LogLevel::Warning));
}

TEST_F(AxesAndButtons, AnOnScreenControlFeedsTheSameAxis) {
    input.SetVirtualAxis("Horizontal", -0.5f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), -0.5f) << "a drag control's value shows at once";
    Hold({KeyCode::D}, true);
    // The stronger source replaces the weaker one instead of being added to it: -0.5 from the
    // control and 1 from the key give 1, not 0.5.
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f) << "the larger deflection wins";
    Hold({KeyCode::D}, false);

    // Values beyond the range are clamped, so 3 reads as 1. NaN compares false with everything and
    // could slip through a clamp, so it has to read as 0 and leave a warning.
    input.SetVirtualAxis("Horizontal", 3.0f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    input.SetVirtualAxis("Horizontal", std::nanf(""));
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_TRUE(
        log.Contains("Virtual axis 'Horizontal' was set to a value that is not a number", LogLevel::Warning));

    input.SetVirtualAxis("Zoom", 0.25f);
    EXPECT_EQ(Input::GetAxis("Zoom"), 0.25f) << "a control may bring its own axis";
}

TEST_F(AxesAndButtons, AnUnknownNameReadsIdleAndIsReportedOnce) {
    // Deliberately misspelt and read twice: a name polled every frame must not flood the log.
    // GetButtonDown and GetButton share one report for the same name.
    EXPECT_EQ(Input::GetAxis("Horizonal"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Horizonal"), 0.0f);
    EXPECT_FALSE(Input::GetButtonDown("Fire"));
    EXPECT_FALSE(Input::GetButton("Fire"));
    EXPECT_EQ(log.Count("the axis 'Horizonal'; it reads 0"), 1);
    EXPECT_EQ(log.Count("the button 'Fire'; it reads as up"), 1);
}

TEST_F(AxesAndButtons, ButtonsShowDownHeldAndUpOnSuccessiveFrames) {
    input.SetVirtualButton("Aim", true);
    EXPECT_FALSE(Input::GetButton("Aim")) << "a button change waits for the input phase";
    Step();
    EXPECT_TRUE(Input::GetButtonDown("Aim"));
    EXPECT_TRUE(Input::GetButton("Aim"));
    Step();
    EXPECT_FALSE(Input::GetButtonDown("Aim"));
    EXPECT_TRUE(Input::GetButton("Aim"));
    input.SetVirtualButton("Aim", false);
    Step();
    EXPECT_TRUE(Input::GetButtonUp("Aim"));
    EXPECT_FALSE(Input::GetButton("Aim"));

    // A press and release between two frames is still seen, as a down frame and then an up frame.
    Key(KeyCode::Space, true);
    // Both edges are queued before the frame runs. Applying them together would leave the key up
    // and lose the press, so the release is held back to the following frame.
    Key(KeyCode::Space, false);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetButtonDown("Jump")) << "Space is the Jump button";
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetButtonUp("Jump"));
}

TEST_F(AxesAndButtons, WindowKeysMapToKeyCodesAndRepeatsAreIgnored) {
    struct Case {
        SDL_Keycode sdl;
        KeyCode key;
    };
    const Case cases[] = {{SDLK_a, KeyCode::A},
                          {SDLK_z, KeyCode::Z},
                          {SDLK_LEFT, KeyCode::LeftArrow},
                          {SDLK_RETURN, KeyCode::Return},
                          {SDLK_ESCAPE, KeyCode::Escape}};
    for (const Case& c : cases) {
        input.HandleEvent(KeyEventOf(SDL_KEYDOWN, c.sdl));
        Step();
        EXPECT_TRUE(Input::GetKeyDown(c.key)) << EnumName(c.key);
        input.HandleEvent(KeyEventOf(SDL_KEYUP, c.sdl));
        // The repeat arrives after the key went up. Taken as a fresh press it would leave the key
        // stuck down, and the second of the two steps gives such a press time to show.
        input.HandleEvent(KeyEventOf(SDL_KEYDOWN, c.sdl, 1));  // a late auto-repeat
        Step(2);
        EXPECT_FALSE(Input::GetKey(c.key)) << EnumName(c.key);
    }
    // F1 has no matching KeyCode, so it must not be taken for another key. The loop walks the
    // whole enum to show that none went down.
    input.HandleEvent(KeyEventOf(SDL_KEYDOWN, SDLK_F1));
    Step();
    for (std::size_t k = 0; k < kKeyCodeCount; ++k) EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(k)));
}
