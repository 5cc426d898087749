#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/ImageFill.h"
#include "platform/render/Rect.h"

namespace platform {

/// The screen area a filled image covers, as triangles, so the renderer can draw any fill with the same
/// textured-triangle batch as plain rects.
class FillGeometry {
public:
    /// Appends three corners per triangle. A horizontal fill with a vertical origin counts from the left,
    /// a vertical one with a horizontal origin from the bottom.
    static void Build(const Rect& rect, const ImageFill& fill, std::vector<glm::vec2>& triangles);
};

}  // namespace platform
