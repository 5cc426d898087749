#pragma once

#include <cstdint>

#include "platform/physics/BodyKind.h"
#include "platform/physics/Pose.h"

namespace platform {

/// What every body needs besides its shape.
struct BodyDesc {
    Pose pose;
    BodyKind kind = BodyKind::Static;
    /// 0–31; rays and triggers see layers through their bit.
    int layer = 0;
    /// Opaque to physics; ray hits and trigger events hand it back so the caller finds its object.
    std::uint64_t ownerKey = 0;
    /// Kilograms, used while the body is Simulated; a Kinematic rag-doll part keeps it for the switch.
    float mass = 1.0f;
    bool useGravity = true;
};

}  // namespace platform
