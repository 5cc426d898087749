/*
 * Lines children up along one axis, using the axis number to index x or y so that the same code
 * serves rows and columns. Arrange measures the children in pixels, hands out spare room, then
 * walks along the line placing each rect after the one before. PreferredSize totals the same child
 * sizes in canvas units, with the gaps and padding added.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace platform {

LayoutGroup::Placement HorizontalOrVerticalLayoutGroup::Arrange(const Rect& rect, float scale) const {
    const std::vector<const GameObject*> children = LayoutChildren();
    const Rect inner = Inner(rect, scale);
    const glm::vec2 room{inner.width, inner.height};
    const int along = axis_, across = 1 - axis_;
    std::vector<glm::vec2> sizes;
    // The empty case is kept apart because size() - 1 on an unsigned zero would wrap round to a
    // huge number.
    float length = children.empty() ? 0.0f : spacing * scale * static_cast<float>(children.size() - 1);
    for (const GameObject* child : children) {
        glm::vec2 size = RectTransform::PreferredSizeOf(*child) * scale;
        if (Expands(across)) size[across] = room[across];
        sizes.push_back(size);
        length += size[along];
    }
    // A line longer than the room keeps its sizes and overflows. With a room of 300, children of
    // 50 and 100 and a gap of 10, the 140 left over adds 70 to each, giving 120 and 170.
    if (Expands(along) && length < room[along] && !children.empty()) {
        const float share = (room[along] - length) / static_cast<float>(children.size());
        for (glm::vec2& size : sizes) size[along] += share;
        length = room[along];
    }
    glm::vec2 block = room;
    block[along] = length;
    const glm::vec2 start = AlignedStart(inner, block);
    Placement placement;
    float at = start[along];
    for (std::size_t i = 0; i < children.size(); ++i) {
        glm::vec2 corner;
        corner[along] = at;
        // Across the line each child is aligned on its own within the full extent.
        corner[across] = AlignedStart(inner, sizes[i])[across];
        placement.emplace_back(children[i], Rect{corner.x, corner.y, sizes[i].x, sizes[i].y});
        at += sizes[i][along] + spacing * scale;
    }
    return placement;
}

glm::vec2 HorizontalOrVerticalLayoutGroup::PreferredSize(float /*width*/) const {
    const std::vector<const GameObject*> children = LayoutChildren();
    const int along = axis_, across = 1 - axis_;
    glm::vec2 size{0.0f};
    for (const GameObject* child : children) {
        const glm::vec2 childSize = RectTransform::PreferredSizeOf(*child);
        size[along] += childSize[along];
        // Gaps and sizes add up along the line, but across it the largest child decides.
        size[across] = std::max(size[across], childSize[across]);
    }
    if (!children.empty()) size[along] += spacing * static_cast<float>(children.size() - 1);
    return size + PaddingSize();
}

}  // namespace platform
