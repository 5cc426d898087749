#include "platform/nav/NavPoint.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/object/IsFinite.h"

namespace platform {

namespace {

// Wide enough to find the ground beside a tapped box top, narrow enough not to jump to another floor.
constexpr glm::vec3 kSnapHalfExtents{2.0f, 4.0f, 2.0f};

}  // namespace

const dtQueryFilter& WalkableFilter() {
    static const dtQueryFilter filter;
    return filter;
}

std::optional<NavPoint> SnapToMesh(const dtNavMeshQuery& query, glm::vec3 point) {
    if (!IsFinite(point)) return std::nullopt;
    NavPoint snapped;
    const dtStatus status =
        query.findNearestPoly(glm::value_ptr(point), glm::value_ptr(kSnapHalfExtents), &WalkableFilter(),
                              &snapped.polygon, glm::value_ptr(snapped.position));
    if (dtStatusFailed(status) || snapped.polygon == 0) return std::nullopt;
    return snapped;
}

}  // namespace platform
