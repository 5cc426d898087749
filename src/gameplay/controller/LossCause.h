#pragma once

#include <array>
#include <cstdint>

#include "platform/object/EnumNames.h"

namespace VantrelInteractive::Tavrik::GameController {

/// What a loss reason stands for. A time-out and an empty health bar are both reported as reason 0, so
/// the reason panel tells them apart by the level's state: the entry naming the cause that the state
/// shows is the one shown. `Any` shows as reported.
enum class LossCause : std::int32_t {
    Any = 0,
    Time = 1,
    Health = 2,
};

constexpr auto EnumNames(LossCause) {
    using E = platform::EnumEntry<LossCause>;
    return std::array{E{LossCause::Any, "Any"}, E{LossCause::Time, "Time"}, E{LossCause::Health, "Health"}};
}

}  // namespace VantrelInteractive::Tavrik::GameController
