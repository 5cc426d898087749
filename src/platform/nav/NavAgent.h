#pragma once

#include <glm/vec3.hpp>

#include "platform/nav/AgentParams.h"
#include "platform/nav/NavAgentPath.h"
#include "platform/nav/NavPoint.h"

namespace platform {

/// One agent of a NavCrowd: its settings, its order and the path it follows. Detour's side of the agent
/// (position, velocity) lives in the crowd's dtCrowd while the agent stands on the mesh.
struct NavAgent {
    AgentParams params;
    /// Slot in Detour's crowd; -1 while the agent stands off the mesh.
    int crowdIndex = -1;
    /// Where the agent stands while it is off the mesh.
    glm::vec3 offMeshPosition{0.0f};
    /// The destination, snapped to the mesh.
    NavPoint target;
    bool hasDestination = false;
    bool pending = false;
    bool stopped = false;
    /// A game that asks for the same bad destination every frame gets one log line until an order succeeds.
    bool refusalLogged = false;
    NavAgentPath path;

    /// What is left of the path before the point where the agent stops.
    float GapToStop() const;
    /// Speed for a step of `dt` seconds: full speed, less while braking, never past the stop point.
    float StepSpeed(float dt) const;
};

}  // namespace platform
