/*
 * Fills rows of equal cells from the upper left of an aligned block. Arrange and PreferredSize
 * both take the column count from Columns and the block's extent from BlockSize, so the size the
 * grid asks for and the cells it places follow one rule. Those two helpers work in canvas units,
 * and Arrange alone turns their results into pixels.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace platform {

int GridLayoutGroup::Columns(std::size_t count, float innerWidth) const {
    const int fixed = std::max(1, constraintCount);
    switch (constraint) {
        case GridConstraint::FixedColumnCount:
            return fixed;
        case GridConstraint::FixedRowCount:
            // Rounds up, so 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
            return std::max(1, static_cast<int>((count + fixed - 1) / fixed));
        case GridConstraint::Flexible:
            break;
    }
    const float pitch = cellSize.x + spacing.x;
    // The last column has no gap after it, so one spacing is added to the width: 320 units with
    // cells of 100 and gaps of 10 give 330 / 110 = 3 columns.
    const float fits = pitch > 0.0f ? std::floor((innerWidth + spacing.x) / pitch) : 1.0f;
    // Infinity or NaN must not reach the cast to int, which is undefined for them.
    return std::isfinite(fits) ? std::clamp(static_cast<int>(fits), 1, std::max(1, static_cast<int>(count)))
                               : 1;
}

glm::vec2 GridLayoutGroup::BlockSize(std::size_t count, int columns) const {
    if (count == 0) return glm::vec2(0.0f);
    // A single part-filled row counts just the columns in use, so alignment centres the cells that
    // exist.
    const auto used = static_cast<float>(std::min<std::size_t>(count, columns));
    const auto rows = static_cast<float>((count + columns - 1) / columns);
    return {used * cellSize.x + (used - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
}

LayoutGroup::Placement GridLayoutGroup::Arrange(const Rect& rect, float scale) const {
    const std::vector<const GameObject*> children = LayoutChildren();
    const Rect inner = Inner(rect, scale);
    const int columns = Columns(children.size(), inner.width / scale);
    const glm::vec2 start = AlignedStart(inner, BlockSize(children.size(), columns) * scale);
    const glm::vec2 pitch = (cellSize + spacing) * scale;
    Placement placement;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const glm::vec2 cell{static_cast<float>(i % columns), static_cast<float>(i / columns)};
        const glm::vec2 corner = start + cell * pitch;
        placement.emplace_back(children[i], Rect{corner.x, corner.y, cellSize.x * scale, cellSize.y * scale});
    }
    return placement;
}

glm::vec2 GridLayoutGroup::PreferredSize(float width) const {
    const std::size_t count = LayoutChildren().size();
    return BlockSize(count, Columns(count, width - PaddingSize().x)) + PaddingSize();
}

}  // namespace platform
