#pragma once

#include <array>

#include "platform/object/EnumNames.h"

namespace platform {

/// Whether a ContentSizeFitter leaves an axis to the rect's own fields or sizes it to its content.
enum class FitMode { Unconstrained, PreferredSize };

constexpr auto EnumNames(FitMode) {
    return std::array{EnumEntry{FitMode::Unconstrained, "Unconstrained"},
                      EnumEntry{FitMode::PreferredSize, "PreferredSize"}};
}

}  // namespace platform
