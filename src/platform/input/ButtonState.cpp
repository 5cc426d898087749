#include "platform/input/ButtonState.h"

namespace platform {

void ButtonState::Advance() {
    pressed_ = false;
    released_ = false;
    while (!pending_.empty()) {
        const bool down = pending_.front();
        pending_.pop_front();
        // A repeated down (or up) changes nothing; look on for a real change.
        if (down == held_) continue;
        held_ = down;
        (down ? pressed_ : released_) = true;
        return;
    }
}

}  // namespace platform
