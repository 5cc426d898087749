#pragma once

#include <array>
#include <memory>

#include <recastnavigation/DetourPathCorridor.h>
#include <glm/vec3.hpp>

#include "platform/nav/NavPolygonPath.h"

namespace platform {

/// The path an agent follows: Detour's corridor of polygons plus the few corners ahead, kept up to date as
/// the agent moves. Holds about 2 KB, so one per agent.
class NavAgentPath {
public:
    /// More corners make the remaining distance exact further ahead but cost more each step.
    static constexpr int kCornersAhead = 4;

    NavAgentPath();

    bool IsActive() const { return active_; }
    /// Starts following `path` from `start`.
    void Follow(dtNavMeshQuery& query, const NavPoint& start, const NavPolygonPath& path);
    void Clear() { active_ = false; }
    /// Moves the start of the path to where the agent now is and looks at the corners ahead again.
    /// Shortcuts the corridor where a straight line `lookAhead` long is free.
    void Advance(dtNavMeshQuery& query, glm::vec3 position, float lookAhead);

    /// The position of the last Follow or Advance.
    glm::vec3 Position() const { return position_; }
    /// Along the corners ahead, then straight to the end when more corners follow than are kept.
    float RemainingDistance() const;
    /// Horizontal unit vector towards the next corner; zero when there is none.
    glm::vec3 SteeringDirection() const;

private:
    void FindCorners(dtNavMeshQuery& query);
    glm::vec3 Corner(int i) const {
        return {cornerVerts_[3 * i], cornerVerts_[3 * i + 1], cornerVerts_[3 * i + 2]};
    }

    std::unique_ptr<dtPathCorridor> corridor_;
    std::array<float, 3 * kCornersAhead> cornerVerts_{};
    std::array<unsigned char, kCornersAhead> cornerFlags_{};
    std::array<dtPolyRef, kCornersAhead> cornerPolygons_{};
    int cornerCount_ = 0;
    glm::vec3 position_{0.0f};
    bool active_ = false;
};

}  // namespace platform
