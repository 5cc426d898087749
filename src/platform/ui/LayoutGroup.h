#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/object/Component.h"
#include "platform/render/Rect.h"
#include "platform/ui/RectOffset.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

/// Places the children of its object instead of their own anchors: the active children with a
/// RectTransform, in sibling order, inside the object's rect less `padding`, the whole block aligned by
/// `childAlignment`. A child's size is its `sizeDelta` (or, with a ContentSizeFitter, the size its own
/// group asks for) unless the group stretches it. Layout is worked out whenever a rect is asked for, so
/// rows added or removed show at once.
class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    using Placement = std::vector<std::pair<const GameObject*, Rect>>;

    /// Where each laid-out child goes, in screen pixels, given this object's rect and the canvas scale.
    virtual Placement Arrange(const Rect& rect, float scale) const = 0;
    /// The size in canvas units that holds every child with the padding; `width` is the object's own
    /// width in canvas units, for layouts that wrap.
    virtual glm::vec2 PreferredSize(float width) const = 0;

    /// The child's rect if an enabled group on its parent places it.
    static std::optional<Rect> PlacedRect(const GameObject& child, const Rect& parentRect, float scale);
    /// The placement of the enabled group on `object`, empty without one: one arrangement for all the
    /// children of a walk down the tree, instead of one per child.
    static Placement ArrangeChildren(const GameObject& object, const Rect& rect, float scale);
    /// The child's rect in a placement, or nullptr.
    static const Rect* Find(const Placement& placement, const GameObject& child);

protected:
    template <class V>
    void LayoutGroupFields(V& v) {
        v("padding", padding);
        v("childAlignment", childAlignment);
    }

    /// The children this group places.
    std::vector<const GameObject*> LayoutChildren() const;
    /// The rect less the padding, in pixels.
    Rect Inner(const Rect& rect, float scale) const;
    /// Where a block of `size` pixels sits inside `inner` by `childAlignment`.
    glm::vec2 AlignedStart(const Rect& inner, glm::vec2 size) const;
    glm::vec2 PaddingSize() const { return {padding.left + padding.right, padding.top + padding.bottom}; }
};

}  // namespace platform
