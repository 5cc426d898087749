#pragma once

#include "platform/input/KeyCode.h"

namespace platform {

/// A key going down or up, as the window or the input script reports it.
struct KeyEvent {
    KeyCode key = KeyCode::A;
    bool down = true;
};

}  // namespace platform
