/*
 * Defines the activity values that adapters pass to Report, with a text for each. EnumNames takes
 * its argument only for its type, which picks the overload; a new value needs its own entry in the
 * array.
 */
#pragma once

#include <array>
#include <cstdint>

#include "platform/object/EnumNames.h"

namespace VantrelInteractive::Coinvale {

/// What a network last did with one kind of ad.
enum class AdActivity : std::int32_t {
    None = 0,
    Requested = 1,
    Loaded = 2,
    Failed = 3,
    Shown = 4,
    Rewarded = 5,
};

constexpr auto EnumNames(AdActivity) {
    using E = platform::EnumEntry<AdActivity>;
    return std::array{E{AdActivity::None, "None"},     E{AdActivity::Requested, "Requested"},
                      E{AdActivity::Loaded, "Loaded"}, E{AdActivity::Failed, "Failed"},
                      E{AdActivity::Shown, "Shown"},   E{AdActivity::Rewarded, "Rewarded"}};
}

}  // namespace VantrelInteractive::Coinvale
