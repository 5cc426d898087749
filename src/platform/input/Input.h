#pragma once

#include <string_view>

#include <glm/vec2.hpp>

#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace platform {

/// What the game reads of the current engine's input in this frame; see `InputSystem`. Screen
/// positions are pixels with the origin at the bottom-left.
class Input {
public:
    static int touchCount();
    /// Touches in the order they began; out of range gives an error line and a Canceled touch.
    static Touch GetTouch(int index);
    static glm::vec2 mousePosition();
    /// 0 left (also finger 0), 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();
    /// -1…1, raw from keys (no smoothing); an unknown name reads 0 and is logged once.
    static float GetAxis(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
};

}  // namespace platform
