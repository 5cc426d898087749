#pragma once

namespace platform {

enum class BodyKind {
    Static,     // never moves by itself; SetPose teleports it
    Kinematic,  // moved only by SetPose, pushes simulated bodies
    Simulated,  // moved by gravity and collisions
    Trigger,    // reports overlaps, blocks nothing and is never hit by rays
};

}  // namespace platform
