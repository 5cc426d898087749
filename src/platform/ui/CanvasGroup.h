#pragma once

#include "platform/object/Component.h"

namespace platform {

/// Settings for everything at and below its object, combined with the groups above it: `alpha`
/// multiplies the opacity of what is drawn; `interactable` false makes every widget below
/// non-interactable (it shows its disabled look and ignores touches, which still stop on it);
/// `blocksRaycasts` false takes everything below out of hit testing, so touches reach what lies beneath.
/// A disabled group has no effect.
class CanvasGroup final : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    template <class V>
    void Fields(V& v) {
        v("alpha", alpha);
        v("interactable", interactable);
        v("blocksRaycasts", blocksRaycasts);
    }
};

}  // namespace platform
