#pragma once

#include <array>
#include <cstdint>

#include "platform/object/EnumNames.h"

namespace Ricochet {

/// What a tutorial card asks the player to do before the next card comes.
enum class TutorialAction : std::int32_t {
    /// Nothing: the next card follows the dismissal.
    None = 0,
    /// Walk somewhere by a double tap and arrive there.
    Walk = 1,
    /// Raise the gun.
    Aim = 2,
    /// Fire a shot.
    Fire = 3,
};

constexpr auto EnumNames(TutorialAction) {
    using E = platform::EnumEntry<TutorialAction>;
    return std::array{E{TutorialAction::None, "None"}, E{TutorialAction::Walk, "Walk"},
                      E{TutorialAction::Aim, "Aim"}, E{TutorialAction::Fire, "Fire"}};
}

}  // namespace Ricochet
