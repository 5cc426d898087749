#pragma once

#include <glm/vec4.hpp>

#include "platform/object/Color.h"

namespace platform {

/// Scene fields author colours as Color; the renderer takes them as vectors.
inline glm::vec4 ToVec4(const Color& colour) {
    return {colour.r, colour.g, colour.b, colour.a};
}

}  // namespace platform
