/*
 * Picks the children a group places and holds the padding and alignment arithmetic its layouts
 * share. A query for one child goes through PlacedRect to the group on its parent, which arranges
 * all of its children before Find picks out the one wanted. That makes a single query cost a whole
 * arrangement, so a walk over many siblings should call ArrangeChildren once and search the
 * result.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

/// Fractions of the free space left of and above the block: 0, ½ or 1 on each axis, y down.
glm::vec2 AlignmentFraction(TextAnchor anchor) {
    // Needs TextAnchor to number its values row by row from the upper left: index 5 is column 2,
    // row 1, giving fractions 1 and ½.
    const auto index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

}  // namespace

std::optional<Rect> LayoutGroup::PlacedRect(const GameObject& child, const Rect& parentRect, float scale) {
    const Transform* parent = child.transform().parent();
    if (parent == nullptr) return std::nullopt;
    const Placement placement = ArrangeChildren(*parent->gameObject(), parentRect, scale);
    const Rect* placed = Find(placement, child);
    return placed != nullptr ? std::optional<Rect>(*placed) : std::nullopt;
}

LayoutGroup::Placement LayoutGroup::ArrangeChildren(const GameObject& object, const Rect& rect, float scale) {
    const auto* group = object.GetComponent<LayoutGroup>();
    // A disabled group gives an empty placement, so its children fall back to their own anchors.
    return group != nullptr && group->enabled() ? group->Arrange(rect, scale) : Placement{};
}

const Rect* LayoutGroup::Find(const Placement& placement, const GameObject& child) {
    for (const auto& [placed, rect] : placement) {
        // The pointer refers into `placement` and lasts no longer than it does; PlacedRect copies
        // the rect out for that reason.
        if (placed == &child) return &rect;
    }
    return nullptr;
}

std::vector<const GameObject*> LayoutGroup::LayoutChildren() const {
    std::vector<const GameObject*> children;
    for (const Transform* child : gameObject()->transform().children()) {
        const GameObject& object = *child->gameObject();
        if (object.activeSelf() && !object.IsDestroyPending() &&
            object.GetComponent<RectTransform>() != nullptr)
            children.push_back(&object);
    }
    return children;
}

Rect LayoutGroup::Inner(const Rect& rect, float scale) const {
    return {rect.x + padding.left * scale, rect.y + padding.top * scale,
            std::max(0.0f, rect.width - (padding.left + padding.right) * scale),
            std::max(0.0f, rect.height - (padding.top + padding.bottom) * scale)};
}

glm::vec2 LayoutGroup::AlignedStart(const Rect& inner, glm::vec2 size) const {
    // Negative when the block is larger than the inner rect: a centred block then sticks out
    // equally on both sides.
    const glm::vec2 free = glm::vec2(inner.width, inner.height) - size;
    return inner.Min() + free * AlignmentFraction(childAlignment);
}

}  // namespace platform
