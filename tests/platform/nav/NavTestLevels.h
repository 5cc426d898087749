#pragma once

#include <glm/vec3.hpp>

#include "platform/nav/NavMeshBuildInput.h"

namespace nav_test {

/// A flat square of ground centred on the origin, `size` metres across, as two triangles.
platform::NavMeshBuildInput Floor(float size);

/// The 20 × 20 m floor with one box across the x axis: 2 m long in x, 4 m wide in z, 2 m high.
platform::NavMeshBuildInput FloorWithBox();
inline constexpr glm::vec3 kBoxCenter{0.0f, 1.0f, 0.0f};
inline constexpr glm::vec3 kBoxHalfExtents{1.0f, 1.0f, 2.0f};

/// How far `point` lies outside the box of FloorWithBox, on the ground plane; negative inside it.
float DistanceOutsideBox(glm::vec3 point);

}  // namespace nav_test
