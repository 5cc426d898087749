/*
 * Builds the plain test levels and measures distances to their box; the functions share no state
 * beyond the box constants.
 */
#include "NavTestLevels.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace nav_test {

platform::NavMeshBuildInput Floor(float size) {
    const float h = size / 2.0f;
    platform::NavMeshBuildInput input;
    input.vertices = {{-h, 0.0f, -h}, {h, 0.0f, -h}, {h, 0.0f, h}, {-h, 0.0f, h}};
    // Both triangles are wound so that their normals point up (+y).
    input.indices = {0, 2, 1, 0, 3, 2};
    return input;
}

platform::NavMeshBuildInput FloorWithBox() {
    platform::NavMeshBuildInput input = Floor(20.0f);
    input.obstacles.push_back({.center = kBoxCenter, .halfExtents = kBoxHalfExtents});
    return input;
}

float DistanceOutsideBox(glm::vec3 point) {
    const glm::vec2 offset{std::abs(point.x - kBoxCenter.x) - kBoxHalfExtents.x,
                           std::abs(point.z - kBoxCenter.z) - kBoxHalfExtents.z};
    const float outside = glm::length(glm::max(offset, glm::vec2{0.0f}));
    // At (3, 0, 0) the offsets are (2, -2), giving 2; at the centre (-1, -2) gives -1, the nearest
    // side.
    return outside > 0.0f ? outside : std::max(offset.x, offset.y);
}

}  // namespace nav_test
