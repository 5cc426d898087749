#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/physics/BodyId.h"
#include "platform/physics/TriggerEvent.h"

class btCollisionWorld;

namespace platform {

class BodyTable;
class PhysicsBody;

/// Turns the overlaps of trigger volumes into enter and exit events by comparing each step with the
/// previous one, so every entry and every exit is reported once.
class TriggerTracker {
public:
    /// Exits come before entries. The events stay valid until the next call.
    std::span<const TriggerEvent> Update(btCollisionWorld& world, const BodyTable& bodies);

private:
    struct Overlap {
        BodyId trigger;
        BodyId other;
        std::uint64_t triggerOwner = 0;
        std::uint64_t otherOwner = 0;

        bool operator<(const Overlap& rhs) const {
            return trigger != rhs.trigger ? trigger < rhs.trigger : other < rhs.other;
        }
    };

    void Collect(btCollisionWorld& world, const BodyTable& bodies);
    void CollectFrom(btCollisionWorld& world, const BodyTable& bodies, BodyId trigger, PhysicsBody& volume);
    void Report(std::span<const Overlap> overlaps, std::span<const Overlap> others,
                TriggerEvent::Phase phase);

    std::vector<Overlap> current_;
    std::vector<Overlap> next_;
    std::vector<TriggerEvent> events_;
};

}  // namespace platform
