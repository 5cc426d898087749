/*
 * Checks how pointer events, mouse input and window fingers become the touches that game code
 * reads. Events queue up until a Step, which moves each touch on by one phase: Began, then Moved
 * or Stationary, then Ended or Canceled, and gone a frame later. Taps that follow closely in time
 * and place build up a tap count. SDL positions have y growing downwards and touches have y
 * growing upwards, so expected values are flipped against a screen 720 pixels high.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "InputFixture.h"
#include "platform/input/Input.h"

using namespace platform;

namespace {

constexpr glm::vec2 kCentre{640, 360};

class Touches : public InputFixture {
protected:
    /// A tap of finger 0: down and up between two frames (or held `held` seconds), then the frame it
    /// ends in. Answers the tap count it began with.
    int Tap(glm::vec2 at, double held = 0.0) {
        Down(0, at);
        // For a quick tap both events are queued before the frame runs, and the touch still has to
        // show Began first and Ended one frame later.
        if (held == 0.0) Up(0, at);
        Step();
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
        const int count = Input::GetTouch(0).tapCount;
        if (held > 0.0) {
            StepSeconds(held);
            Up(0, at);
        }
        // Returns during the Ended frame, so the touch is still listed and any wait that follows
        // is counted from there.
        Step();
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
        return count;
    }
};

// The default device 0 stands for a real mouse; SDL_TOUCH_MOUSEID marks events that SDL makes up
// from a finger. The position is in window pixels from the top left.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.button.type = type;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// Takes the mask of buttons held during the motion, such as SDL_BUTTON_LMASK, not the number of a
// single button.
SDL_Event MouseMotion(int x, int y, Uint32 buttons) {
    SDL_Event event{};
    event.motion.type = SDL_MOUSEMOTION;
    event.motion.state = buttons;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not as pixels. Every finger
// shares one touch device here, so only fingerId tells them apart.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.tfinger.type = type;
    event.tfinger.touchId = 7;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

}  // namespace

TEST_F(Touches, CountsTapsThatFollowQuicklyAndClose) {
    struct Planned {
        double waitBefore;  ///< seconds after the previous tap's end frame
        glm::vec2 at;
        double held = 0.0;
    };
    struct Case {
        const char* name;
        std::vector<Planned> taps;
        std::vector<int> counts;
    };
    // sqrt(30 * 30 + 30 * 30) is about 42.4.
    const glm::vec2 near = kCentre + glm::vec2(30, 30);  // 42 px away
    // The cases bracket each limit from both sides: a wait of 0.25 s still chains and 0.35 s does
    // not, 42 px is close enough and 51 px is not, and a hold of 0.3 s still counts while 1 s does
    // not. A tap that misses a limit is itself counted as 1, so the next can chain onto it.
    const Case cases[] = {
        {"double tap", {{0, kCentre}, {0, near}}, {1, 2}},
        {"triple tap", {{0, kCentre}, {0.1, kCentre}, {0.1, kCentre}}, {1, 2, 3}},
        {"still in time", {{0, kCentre}, {0.25, kCentre}}, {1, 2}},
        {"too late", {{0, kCentre}, {0.35, kCentre}}, {1, 1}},
        {"too far", {{0, kCentre}, {0, kCentre + glm::vec2(51, 0)}}, {1, 1}},
        {"a late tap starts a new chain", {{0, kCentre}, {0.4, kCentre}, {0, kCentre}}, {1, 1, 2}},
        {"a long press then a tap is no double tap", {{0, kCentre, 1.0}, {0.1, kCentre}}, {1, 1}},
        {"a tap held briefly still counts", {{0, kCentre, 0.3}, {0.1, kCentre}}, {1, 2}},
    };
    for (const Case& c : cases) {
        // Well past the 0.35 s that already breaks a chain, so each case starts again at 1.
        StepSeconds(1.0);  // forget the previous case's taps
        std::vector<int> counts;
        for (const Planned& tap : c.taps) {
            StepSeconds(tap.waitBefore);
            counts.push_back(Tap(tap.at, tap.held));
        }
        EXPECT_EQ(counts, c.counts) << c.name;
    }
}

TEST_F(Touches, ADragOrACancelIsNoTap) {
    Tap(kCentre);
    Down(0, kCentre);
    Step();
    // The count is given when the touch begins, before it is known whether it will turn into a
    // drag.
    EXPECT_EQ(Input::GetTouch(0).tapCount, 2);
    Move(0, kCentre + glm::vec2(80, 0));
    // Start and end are the same point, so comparing those two alone would take this for a tap.
    // The distance strayed in between has to be remembered.
    Move(0, kCentre);  // back where it began, but it strayed on the way
    Up(0);
    // One step shows Ended and the next removes the touch. Tap reads index 0, so an old touch
    // still listed there would be read instead of the new one.
    Step(2);
    EXPECT_EQ(Tap(kCentre), 1) << "a touch that moved 80 px ends the chain";

    Tap(kCentre);
    Down(0, kCentre);
    Step();
    // A cancel carries no position.
    input.Feed(PointerEvent{PointerEvent::Kind::Cancel, 0, {}});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    // Lets the canceled touch leave the list before the next Tap reads index 0.
    Step();
    EXPECT_EQ(Tap(kCentre), 1) << "a canceled touch ends the chain";
}

TEST_F(Touches, PhasesAdvanceOncePerFrame) {
    Down(0, {100, 200});
    EXPECT_EQ(Input::touchCount(), 0) << "raw input waits for the input phase";
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    // This is a copy of the touch as it was in this frame; it does not follow later steps, so it
    // is fetched again below.
    Touch touch = Input::GetTouch(0);
    EXPECT_EQ(touch.phase, TouchPhase::Began);
    EXPECT_EQ(touch.position, glm::vec2(100, 200));
    EXPECT_EQ(touch.tapCount, 1);

    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    Move(0, {110, 205});
    Move(0, {120, 210});
    Step();
    touch = Input::GetTouch(0);
    EXPECT_EQ(touch.phase, TouchPhase::Moved);
    EXPECT_EQ(touch.position, glm::vec2(120, 210));
    // Measured from the position of the previous frame: (120, 210) - (100, 200). Only the last of
    // the two moves would give (10, 5).
    EXPECT_EQ(touch.deltaPosition, glm::vec2(20, 10)) << "moves within one frame add up";

    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(0, 0));

    Up(0);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The up had no position, so the last known one is kept.
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(120, 210));
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(Touches, KeepBeginOrderAcrossFingers) {
    // Finger 3 goes down before finger 1, so sorting by finger number would swap the two. An index
    // is a place in the list and not a finger's identity.
    Down(3, {10, 10});
    Down(1, {20, 20});
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    Up(3);
    Move(1, {25, 20});
    Step();
    // The lifted finger keeps its place for its Ended frame. Only in the next one does finger 1
    // move up to index 0, so code that follows a finger has to compare fingerId.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
}

TEST_F(Touches, AnIndexOutOfRangeIsAnErrorNotACrash) {
    const Touch touch = Input::GetTouch(0);
    EXPECT_EQ(touch.phase, TouchPhase::Canceled);
    EXPECT_EQ(touch.fingerId, -1);
    // An error in the log fails a test unless it is declared, and declaring it also demands that
    // it came.
    log.ExpectError("Input.GetTouch(0): there are 0 touches");
}

TEST_F(Touches, LeftMouseButtonIsTouchZero) {
    input.HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 620));
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // Window y 620 from the top becomes 720 - 620 = 100 from the bottom.
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(100, 100)) << "origin bottom-left, y up";
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(100, 100));

    input.HandleEvent(MouseMotion(150, 620, SDL_BUTTON_LMASK));
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(50, 0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));

    input.HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, 150, 620));
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));

    input.HandleEvent(MouseMotion(300, 20, 0));
    // Input numbers the right button 1, which differs from SDL's own number for it.
    input.HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 300, 20, SDL_BUTTON_RIGHT));
    Step();
    EXPECT_EQ(Input::touchCount(), 0) << "moving without the left button and other buttons touch nothing";
    // The pointer position follows the mouse even when no touch exists: y is 720 - 20 = 700.
    EXPECT_EQ(Input::mousePosition(), glm::vec2(300, 700));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
}

TEST_F(Touches, FingersOfTheWindowBecomeNumberedTouches) {
    // Finger 501 lands at 0.5 * 1280 = 640 and (1 - 0.25) * 720 = 540. Finger 502 is at the bottom
    // left corner, which is the origin.
    input.HandleEvent(Finger(SDL_FINGERDOWN, 501, 0.5f, 0.25f));
    input.HandleEvent(Finger(SDL_FINGERDOWN, 502, 0.0f, 1.0f));
    // SDL's mouse copy of the first finger must not add a second touch 0.
    input.HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 640, 180, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(640, 540));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).position, glm::vec2(0, 0));

    // Lifting 501 frees number 0, which 503 takes over. It began after 502, so it stands at index
    // 1 although its number is the lower one. The first step shows the old touch ending, the
    // second leaves just the two current ones.
    input.HandleEvent(Finger(SDL_FINGERUP, 501, 0.5f, 0.25f));
    input.HandleEvent(Finger(SDL_FINGERDOWN, 503, 0.75f, 0.5f));
    Step(2);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0) << "a new finger takes the lowest free number";
    EXPECT_EQ(Input::GetTouch(1).position, glm::vec2(960, 360));
}

TEST_F(Touches, LosingFocusLiftsEverything) {
    SDL_Event key{};
    key.key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_d;
    input.HandleEvent(key);
    input.HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100));
    Step();
    ASSERT_TRUE(Input::GetKey(KeyCode::D));

    // A window without focus may never be sent the releases, so keys and buttons would stay down
    // for good if losing focus did not lift them.
    SDL_Event focus{};
    focus.window.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    input.HandleEvent(focus);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::D));
    // Canceled and not Ended, so that game code does not take the lost touch for a finished tap.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}
