#pragma once

#include <cmath>

#include <glm/vec3.hpp>

namespace platform {

/// Whether every component is a real number: Detour and Recast have no answer for NaN or infinity.
inline bool IsFinite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace platform
