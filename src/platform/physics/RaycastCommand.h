#pragma once

#include <cstdint>
#include <limits>

#include <glm/vec3.hpp>

#include "platform/object/LayerMask.h"

namespace platform {

/// One ray of a batch cast at once: the arguments of a single ray cast.
struct RaycastCommand {
    glm::vec3 origin{0.0f};
    /// Need not be unit length.
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    float maxDistance = std::numeric_limits<float>::infinity();
    std::uint32_t layerMask = LayerMask::kAll;
};

}  // namespace platform
