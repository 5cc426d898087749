#pragma once

#include <array>

#include "platform/object/EnumNames.h"

namespace platform {

/// How a grid decides its column count: as many as fit its width, or a fixed number of columns or rows.
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

constexpr auto EnumNames(GridConstraint) {
    return std::array{EnumEntry{GridConstraint::Flexible, "Flexible"},
                      EnumEntry{GridConstraint::FixedColumnCount, "FixedColumnCount"},
                      EnumEntry{GridConstraint::FixedRowCount, "FixedRowCount"}};
}

}  // namespace platform
