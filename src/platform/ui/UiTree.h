#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/ui/UiNode.h"

namespace platform {

class Canvas;

/// Lays out a canvas's active objects in draw order: each object before its children, siblings in
/// order. Inactive objects and objects with a disabled canvas are left out with everything below them.
class UiTree {
public:
    /// Replaces `nodes`; the canvas's own object comes first, with the whole screen as its rect.
    static void Collect(const Canvas& canvas, glm::vec2 screenSize, std::vector<UiNode>& nodes);
    /// Collects, then writes every object's Transform to match its rect (see RectTransform), taking
    /// moves made through the Transforms into the layout first.
    static void Settle(Canvas& canvas, glm::vec2 screenSize, std::vector<UiNode>& nodes);
};

}  // namespace platform
