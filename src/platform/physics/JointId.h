#pragma once

#include <compare>
#include <cstdint>

namespace platform {

/// Names one joint of a PhysicsWorld. A default id names none; ids are never handed out twice.
struct JointId {
    std::uint32_t value = 0;

    bool IsSet() const { return value != 0; }
    friend auto operator<=>(const JointId&, const JointId&) = default;
};

}  // namespace platform
