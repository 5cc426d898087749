#pragma once

#include <cstdint>

#include "platform/ui/GridConstraint.h"
#include "platform/ui/LayoutGroup.h"

namespace platform {

/// Children in cells of one size, filling each row left to right, rows top to bottom: the level grid,
/// the character cards. `constraintCount` (at least 1) is the column or row count of a fixed constraint.
class GridLayoutGroup final : public LayoutGroup {
public:
    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f, 0.0f};
    GridConstraint constraint = GridConstraint::Flexible;
    std::int32_t constraintCount = 2;

    template <class V>
    void Fields(V& v) {
        LayoutGroupFields(v);
        v("cellSize", cellSize);
        v("spacing", spacing);
        v("constraint", constraint);
        v("constraintCount", constraintCount);
    }

    Placement Arrange(const Rect& rect, float scale) const override;
    glm::vec2 PreferredSize(float width) const override;

private:
    /// Columns for `count` children in a row `innerWidth` canvas units wide; at least 1.
    int Columns(std::size_t count, float innerWidth) const;
    /// The cells' block in canvas units.
    glm::vec2 BlockSize(std::size_t count, int columns) const;
};

}  // namespace platform
