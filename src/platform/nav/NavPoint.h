#pragma once

#include <optional>

#include <recastnavigation/DetourNavMeshQuery.h>
#include <glm/vec3.hpp>

namespace platform {

/// A point on a navigation mesh together with the polygon it lies on.
struct NavPoint {
    dtPolyRef polygon = 0;
    glm::vec3 position{0.0f};
};

/// The filter of every query: all polygons the build made walkable.
const dtQueryFilter& WalkableFilter();

/// The closest mesh point to `point` within 2 m sideways and 4 m up or down, or none (also for a point
/// that is not finite). Every snap of the engine (agents, destinations, queries) uses this one search box.
std::optional<NavPoint> SnapToMesh(const dtNavMeshQuery& query, glm::vec3 point);

}  // namespace platform
