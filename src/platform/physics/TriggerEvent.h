#pragma once

#include <cstdint>

#include "platform/physics/BodyId.h"

namespace platform {

/// A body began or ceased to overlap a trigger volume. The ids may already be stale (an exit caused by
/// removing a body); the owner keys are those the bodies had.
struct TriggerEvent {
    enum class Phase { Entered, Exited };

    BodyId trigger;
    BodyId other;
    std::uint64_t triggerOwner = 0;
    std::uint64_t otherOwner = 0;
    Phase phase = Phase::Entered;
};

}  // namespace platform
