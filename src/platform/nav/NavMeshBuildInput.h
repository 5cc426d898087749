#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/nav/NavMeshBox.h"

namespace platform {

/// A level's walkable geometry: ground triangles (three indices each, either winding) and obstacles.
struct NavMeshBuildInput {
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<NavMeshBox> obstacles;
};

}  // namespace platform
