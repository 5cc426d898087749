#include "platform/ui/LayoutGroup.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

/// Fractions of the free space left of and above the block: 0, ½ or 1 on each axis, y down.
glm::vec2 AlignmentFraction(TextAnchor anchor) {
    const auto index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

}  // namespace

std::optional<Rect> LayoutGroup::PlacedRect(const GameObject& child, const Rect& parentRect, float scale) {
    const Transform* parent = child.transform().parent();
    const auto* group = parent != nullptr ? parent->gameObject()->GetComponent<LayoutGroup>() : nullptr;
    if (group == nullptr || !group->enabled()) return std::nullopt;
    for (const auto& [placed, rect] : group->Arrange(parentRect, scale)) {
        if (placed == &child) return rect;
    }
    return std::nullopt;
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
    const glm::vec2 free = glm::vec2(inner.width, inner.height) - size;
    return inner.Min() + free * AlignmentFraction(childAlignment);
}

}  // namespace platform
