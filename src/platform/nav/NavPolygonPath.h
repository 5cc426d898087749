#pragma once

#include <optional>
#include <vector>

#include <recastnavigation/DetourNavMeshQuery.h>
#include <glm/vec3.hpp>

#include "platform/nav/NavPoint.h"

namespace platform {

/// The polygons from a start to a target and where the walk ends: at the target, or at the point
/// closest to it when it cannot be reached.
struct NavPolygonPath {
    /// Longest path searched; enough to cross a 100 × 100 m level of boxes several times over.
    static constexpr int kMaxPolygons = 512;
    /// Search nodes of a query: a 100 × 100 m level of boxes has a few thousand polygons, and one search
    /// may visit most of them.
    static constexpr int kSearchNodes = 4096;

    std::vector<dtPolyRef> polygons;
    glm::vec3 end{0.0f};
};

/// A* over the mesh; none when Detour finds no path at all. Cost grows with the polygons explored.
std::optional<NavPolygonPath> FindPolygonPath(dtNavMeshQuery& query, const NavPoint& start,
                                              const NavPoint& target);

}  // namespace platform
