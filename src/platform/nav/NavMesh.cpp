/*
 * Turns the bytes of a finished tile into a Detour mesh with a search object beside it, and
 * answers point and path questions on that pair. `Build` makes the object only after both Detour
 * parts have been initialised, so the queries use them without checking. A path query snaps both
 * ends to the mesh, finds the polygons between them and then pulls a line of corners through those
 * polygons. The queries share one search object with working memory of its own, so they must not
 * overlap.
 */
#include "platform/nav/NavMesh.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <string>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <glm/gtc/type_ptr.hpp>

#include "platform/log/Log.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavPoint.h"
#include "platform/nav/NavPolygonPath.h"
#include "platform/nav/RecastPtr.h"

namespace platform {

namespace {

// Detour writes corners as packed floats straight into the vector.
static_assert(sizeof(glm::vec3) == 3 * sizeof(float));

void LogBuildTime(std::chrono::steady_clock::time_point started, int polygonCount) {
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - started;
    std::array<char, 96> line{};
    std::snprintf(line.data(), line.size(), "Navigation mesh built in %.1f ms: %d polygons", elapsed.count(),
                  polygonCount);
    Log::Info(line.data());
}

}  // namespace

// The search keeps a pointer to the mesh. Members are destroyed in reverse order, so `query` has
// to stay declared after `mesh`. Either allocation can give null, which `Build` checks.
struct NavMesh::Detour {
    RecastPtr<dtNavMesh, dtFreeNavMesh> mesh{dtAllocNavMesh()};
    RecastPtr<dtNavMeshQuery, dtFreeNavMeshQuery> query{dtAllocNavMeshQuery()};
};

std::shared_ptr<NavMesh> NavMesh::Build(const NavMeshBuildInput& input, const NavMeshSettings& settings) {
    const auto started = std::chrono::steady_clock::now();
    std::optional<NavMeshBuilder::Tile> tile = NavMeshBuilder::Build(input, settings);
    if (!tile) return nullptr;
    auto detour = std::make_unique<Detour>();
    // Ownership of the bytes passes to Detour only when `init` succeeds. After a failure `tile`
    // still owns and frees them, so the release has to wait until after this check.
    if (!detour->mesh || !detour->query ||
        dtStatusFailed(detour->mesh->init(tile->data.get(), tile->size, DT_TILE_FREE_DATA))) {
        Log::Error("Navigation mesh not built: Detour could not open the mesh data");
        return nullptr;
    }
    static_cast<void>(tile->data.release());  // the mesh frees it from now on
    if (dtStatusFailed(detour->query->init(detour->mesh.get(), NavPolygonPath::kSearchNodes))) {
        Log::Error("Navigation mesh not built: Detour could not allocate its search");
        return nullptr;
    }
    LogBuildTime(started, tile->polygonCount);
    // `make_shared` needs a public constructor; the `Token` parameter has a private type, which
    // code outside the class cannot name.
    return std::make_shared<NavMesh>(Token{}, std::move(detour), settings, tile->polygonCount);
}

NavMesh::NavMesh(Token, std::unique_ptr<Detour> detour, const NavMeshSettings& settings, int polygonCount)
    : detour_(std::move(detour)), settings_(settings), polygonCount_(polygonCount) {}

// Defined here because `Detour` is complete only in this file, and `unique_ptr` needs the complete
// type to delete it.
NavMesh::~NavMesh() = default;

std::optional<glm::vec3> NavMesh::NearestPoint(glm::vec3 point) {
    const std::optional<NavPoint> snapped = SnapToMesh(*detour_->query, point);
    if (!snapped) return std::nullopt;
    return snapped->position;
}

std::vector<glm::vec3> NavMesh::FindPath(glm::vec3 from, glm::vec3 to) {
    const std::optional<NavPoint> start = SnapToMesh(*detour_->query, from);
    const std::optional<NavPoint> target = SnapToMesh(*detour_->query, to);
    if (!start || !target) return {};
    const std::optional<NavPolygonPath> path = FindPolygonPath(*detour_->query, *start, *target);
    if (!path) return {};
    std::vector<glm::vec3> corners(NavPolygonPath::kMaxPolygons);
    int count = 0;
    // The line is drawn to `path->end`, not to the snapped target, so it stays within the polygons
    // found even when they stop short. A path with more corners than the buffer holds is cut off
    // and still counts as success.
    const dtStatus status = detour_->query->findStraightPath(
        glm::value_ptr(start->position), glm::value_ptr(path->end), path->polygons.data(),
        static_cast<int>(path->polygons.size()), glm::value_ptr(corners.front()), nullptr, nullptr, &count,
        NavPolygonPath::kMaxPolygons);
    if (dtStatusFailed(status)) return {};
    // Detour reports how many corners it wrote. A straight walk over open ground gives 2, the
    // start and the end, and the unused rest is dropped.
    corners.resize(static_cast<std::size_t>(count));
    return corners;
}

dtNavMesh& NavMesh::DetourMesh() {
    return *detour_->mesh;
}

}  // namespace platform
