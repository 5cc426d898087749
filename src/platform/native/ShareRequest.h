#pragma once

#include <string>

#include <glm/vec2.hpp>

namespace platform {

/// What the game asked the share sheet to share.
struct ShareRequest {
    std::string text;
    std::string link;
    /// Where a tablet's pop-over points: screen pixels from the bottom left, as touches are reported.
    glm::vec2 anchor{0.0f};
};

}  // namespace platform
