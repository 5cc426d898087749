#pragma once

#include <cstdint>

namespace platform {

/// Names one agent of a NavCrowd. The zero value names none; the id of a removed agent stays stale for
/// good, even when its slot is reused, so a forgotten id can never steer someone else's agent.
struct AgentId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool IsNone() const { return generation == 0; }
    friend bool operator==(AgentId, AgentId) = default;
};

}  // namespace platform
