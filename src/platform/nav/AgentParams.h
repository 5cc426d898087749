#pragma once

namespace platform {

/// How one navigation agent moves. Distances in metres, speed in m/s, acceleration in m/s².
struct AgentParams {
    float radius = 0.0f;
    float height = 0.0f;
    float speed = 0.0f;
    /// Bounds every change of velocity, braking included; 0 leaves the agent at its current velocity.
    float acceleration = 0.0f;
    /// The agent counts as arrived once its remaining path is this short.
    float stoppingDistance = 0.0f;
    /// Slow down ahead of the stop point so that the agent arrives at rest; without it the agent walks
    /// at full speed up to the stop point and halts there.
    bool autoBraking = false;
};

/// The values every agent starts from; change what differs. A zeroed AgentParams is refused.
constexpr AgentParams DefaultAgentParams() {
    return {.radius = 0.4f,
            .height = 2.0f,
            .speed = 3.5f,
            .acceleration = 8.0f,
            .stoppingDistance = 0.0f,
            .autoBraking = true};
}

}  // namespace platform
