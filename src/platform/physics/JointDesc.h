#pragma once

#include "platform/physics/BodyId.h"
#include "platform/physics/Pose.h"

namespace platform {

/// A ball joint between two bodies with limited swing and twist, as between the parts of a rag doll. Each
/// frame is in its own body's space (relative to the body's pose); the joint holds the frames' origins
/// together, and each frame's x axis is the twist axis.
struct JointDesc {
    BodyId body;
    BodyId connectedBody;
    Pose frame;
    Pose connectedFrame;
    /// [Units: degrees] [Limit: 0–180] The half-angle of the cone in which the twist axis may swing.
    float swingLimit = 45.0f;
    /// [Units: degrees] [Limit: 0–180] How far the parts may turn either way about the twist axis.
    float twistLimit = 20.0f;
};

}  // namespace platform
