#pragma once

namespace platform {

/// How a navigation mesh is built. Lengths in metres, the slope in degrees.
struct NavMeshSettings {
    /// Horizontal voxel size; the build cost grows with the inverse square of it.
    float cellSize = 0.0f;
    float cellHeight = 0.0f;
    /// The mesh keeps this far from walls and obstacles, so agents of this radius never touch them.
    float agentRadius = 0.0f;
    /// Clearance an agent needs under overhangs.
    float agentHeight = 0.0f;
    /// Highest step an agent walks up.
    float agentMaxClimb = 0.0f;
    float agentMaxSlope = 0.0f;
};

/// The settings every build starts from; change what differs. A zeroed NavMeshSettings is refused.
constexpr NavMeshSettings DefaultNavMeshSettings() {
    return {.cellSize = 0.3f,
            .cellHeight = 0.2f,
            .agentRadius = 0.4f,
            .agentHeight = 2.0f,
            .agentMaxClimb = 0.4f,
            .agentMaxSlope = 45.0f};
}

}  // namespace platform
