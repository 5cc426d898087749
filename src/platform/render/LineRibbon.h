#pragma once

#include <span>
#include <vector>

#include <glm/vec3.hpp>

namespace platform {

/// Turns a polyline into a flat band that faces the eye, so a thin laser reads the same from any side.
class LineRibbon {
public:
    /// Appends two edge points per corner of the line (left then right), joined with mitres that are
    /// cut at twice the width on sharp turns. Repeated points are dropped; fewer than two distinct
    /// points give nothing.
    static void Build(std::span<const glm::vec3> points, float width, glm::vec3 eye,
                      std::vector<glm::vec3>& edges);
};

}  // namespace platform
