#pragma once

#include <deque>

namespace platform {

/// A key or button as the game sees it in one frame: held, and whether it went down or up this frame.
/// Changes wait for the next `Advance`, one per frame, so a press and release that arrive between two
/// frames still show as a down frame followed by an up frame.
class ButtonState {
public:
    void Push(bool down) { pending_.push_back(down); }
    /// Called once per frame in the input phase.
    void Advance();

    bool held() const { return held_; }
    bool pressed() const { return pressed_; }
    bool released() const { return released_; }

private:
    std::deque<bool> pending_;
    bool held_ = false;
    bool pressed_ = false;
    bool released_ = false;
};

}  // namespace platform
