#pragma once

#include <optional>

#include <glm/vec2.hpp>

namespace platform {

/// A raw finger or left-mouse event, waiting for the next input phase to become a touch phase.
struct PointerEvent {
    enum class Kind { Down, Move, Up, Cancel };

    Kind kind = Kind::Down;
    int finger = 0;
    /// Screen pixels, origin bottom-left; an Up without one ends where the finger last was.
    std::optional<glm::vec2> position;
};

}  // namespace platform
