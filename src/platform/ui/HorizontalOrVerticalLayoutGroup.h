#pragma once

#include "platform/ui/LayoutGroup.h"

namespace platform {

/// Children in a row or a column, `spacing` canvas units apart. With `childForceExpandWidth` (or
/// `…Height`) children fill the inner rect on that axis: across the line each takes its full extent, along
/// it they share the room left over equally.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    Placement Arrange(const Rect& rect, float scale) const override;
    glm::vec2 PreferredSize(float width) const override;

protected:
    /// 0 lays children out along x, 1 along y (downwards on screen).
    explicit HorizontalOrVerticalLayoutGroup(int axis) : axis_(axis) {}

    template <class V>
    void LineFields(V& v) {
        LayoutGroupFields(v);
        v("spacing", spacing);
        v("childForceExpandWidth", childForceExpandWidth);
        v("childForceExpandHeight", childForceExpandHeight);
    }

private:
    bool Expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }

    int axis_;
};

}  // namespace platform
