/*
 * Asks Detour for the polygons between two snapped points and settles where the walk along them
 * ends.
 */
#include "platform/nav/NavPolygonPath.h"

#include <glm/gtc/type_ptr.hpp>

namespace platform {

std::optional<NavPolygonPath> FindPolygonPath(dtNavMeshQuery& query, const NavPoint& start,
                                              const NavPoint& target) {
    NavPolygonPath path;
    path.polygons.resize(NavPolygonPath::kMaxPolygons);
    int count = 0;
    const dtStatus status = query.findPath(start.polygon, target.polygon, glm::value_ptr(start.position),
                                           glm::value_ptr(target.position), &WalkableFilter(),
                                           path.polygons.data(), &count, NavPolygonPath::kMaxPolygons);
    if (dtStatusFailed(status) || count == 0) return std::nullopt;
    path.polygons.resize(static_cast<std::size_t>(count));
    path.end = target.position;
    // Detour still succeeds when the target is out of reach or the buffer is full, and gives the
    // way to some other polygon; the end then moves to that polygon's closest point to the target.
    if (path.polygons.back() != target.polygon) {
        query.closestPointOnPoly(path.polygons.back(), glm::value_ptr(target.position),
                                 glm::value_ptr(path.end), nullptr);
    }
    return path;
}

}  // namespace platform
