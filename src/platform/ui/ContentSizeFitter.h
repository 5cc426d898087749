#pragma once

#include <glm/vec2.hpp>

#include "platform/object/Component.h"
#include "platform/ui/FitMode.h"

namespace platform {

/// Sizes its object's rect to the layout group on the same object: a scroll view's content grows with
/// its rows. A fitted axis ignores the anchors' span and `sizeDelta`; the pivot stays where the rect's
/// fields put it, so a content pivoted at its top grows downwards.
class ContentSizeFitter final : public Component {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    template <class V>
    void Fields(V& v) {
        v("horizontalFit", horizontalFit);
        v("verticalFit", verticalFit);
    }

    void Awake() override;
    /// `size` (pixels) with its fitted axes set to the group's preferred size at this canvas scale.
    glm::vec2 Fit(glm::vec2 size, float scale) const;
};

}  // namespace platform
