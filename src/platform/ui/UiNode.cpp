/*
 * Hit-tests a point against a node: it must lie in the rect and, when there is one, in the clip.
 */
#include "platform/ui/UiNode.h"

namespace platform {
namespace {

// Left and top edges count as inside, right and bottom ones do not, so two rects side by side
// never both claim a point.
bool Inside(const Rect& rect, glm::vec2 point) {
    return point.x >= rect.x && point.x < rect.x + rect.width && point.y >= rect.y &&
           point.y < rect.y + rect.height;
}

}  // namespace

bool UiNode::Contains(glm::vec2 point) const {
    return Inside(rect, point) && (!clip || Inside(*clip, point));
}

}  // namespace platform
