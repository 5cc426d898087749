/*
 * Replaces the fitted axes of a rect's size with what the layout group on the same object prefers,
 * converting pixels to canvas units and back.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/ui/LayoutGroup.h"

namespace platform {

void ContentSizeFitter::Awake() {
    if (GetComponent<LayoutGroup>() == nullptr)
        Log::Warning("ContentSizeFitter '" + name() +
                     "': no layout group on the object; the rect keeps its size");
}

glm::vec2 ContentSizeFitter::Fit(glm::vec2 size, float scale) const {
    const auto* group = GetComponent<LayoutGroup>();
    // The scale test also protects the division below.
    if (!enabled() || group == nullptr || !(scale > 0.0f)) return size;
    // The group is asked with the incoming width, even if that axis is then fitted: 300 px at
    // scale 2 asks for width 150, and a preferred height of 80 becomes 160 px.
    const glm::vec2 preferred = group->PreferredSize(size.x / scale) * scale;
    if (horizontalFit == FitMode::PreferredSize) size.x = preferred.x;
    if (verticalFit == FitMode::PreferredSize) size.y = preferred.y;
    return size;
}

}  // namespace platform
