#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/nav/NavMeshBuildInput.h"
#include "platform/nav/NavMeshSettings.h"

class dtNavMesh;

namespace platform {

/// A level's navigation mesh and the path queries on it. Queries reuse one search buffer, so they are
/// for the main thread only.
class NavMesh {
    struct Token {};
    struct Detour;

public:
    /// A mesh of one tile, or null with the reason logged. Costs tens of milliseconds for a 100 × 100 m
    /// level at the default cell size; logs the time taken.
    static std::shared_ptr<NavMesh> Build(const NavMeshBuildInput& input, const NavMeshSettings& settings);

    NavMesh(Token, std::unique_ptr<Detour> detour, const NavMeshSettings& settings, int polygonCount);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    const NavMeshSettings& Settings() const { return settings_; }
    int PolygonCount() const { return polygonCount_; }

    /// The closest point of the mesh within 2 m sideways and 4 m up or down, or none.
    std::optional<glm::vec3> NearestPoint(glm::vec3 point);
    /// Corners of the shortest path, both ends included. When `to` cannot be reached the path ends at
    /// the closest reachable point; it is empty when either end is off the mesh.
    std::vector<glm::vec3> FindPath(glm::vec3 from, glm::vec3 to);

    /// Detour's mesh, for the services built on it; it lives as long as this object.
    dtNavMesh& DetourMesh();

private:
    std::unique_ptr<Detour> detour_;
    NavMeshSettings settings_;
    int polygonCount_ = 0;
};

}  // namespace platform
