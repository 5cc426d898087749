#pragma once

#include <compare>
#include <cstdint>

namespace platform {

/// Names one body of a PhysicsWorld. A default id names none; an id whose body was removed stays
/// stale for good, because a reused slot gets a new generation.
struct BodyId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    /// Whether the id was ever handed out; liveness is PhysicsWorld::Contains.
    bool IsSet() const { return generation != 0; }
    friend auto operator<=>(const BodyId&, const BodyId&) = default;
};

}  // namespace platform
