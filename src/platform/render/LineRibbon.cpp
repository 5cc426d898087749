#include "platform/render/LineRibbon.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace platform {

namespace {

constexpr float kTiny = 1e-6f;

/// Across the line and across the view, falling back to a fixed axis when the line points at the eye.
glm::vec3 Side(glm::vec3 direction, glm::vec3 point, glm::vec3 eye) {
    for (glm::vec3 towards : {eye - point, glm::vec3(0, 1, 0), glm::vec3(1, 0, 0)}) {
        const glm::vec3 side = glm::cross(direction, towards);
        if (glm::length(side) > kTiny * glm::length(towards)) return glm::normalize(side);
    }
    return {0, 0, 1};
}

}  // namespace

void LineRibbon::Build(std::span<const glm::vec3> points, float width, glm::vec3 eye,
                       std::vector<glm::vec3>& edges) {
    std::vector<glm::vec3> kept;
    kept.reserve(points.size());
    for (glm::vec3 p : points) {
        if (kept.empty() || glm::length(p - kept.back()) > kTiny) kept.push_back(p);
    }
    if (kept.size() < 2) return;
    const float half = width * 0.5f;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const glm::vec3 p = kept[i];
        const bool last = i + 1 == kept.size();
        const glm::vec3 in = glm::normalize(i > 0 ? p - kept[i - 1] : kept[1] - p);
        const glm::vec3 out = last ? in : glm::normalize(kept[i + 1] - p);
        const glm::vec3 sideIn = Side(in, p, eye);
        const glm::vec3 sum = sideIn + Side(out, p, eye);
        // A mitre keeps both segments at full width; a line that doubles back keeps the incoming side.
        const glm::vec3 mitre = glm::length(sum) > kTiny ? glm::normalize(sum) : sideIn;
        const float reach = half / std::max(glm::dot(mitre, sideIn), 0.5f);
        edges.push_back(p + mitre * reach);
        edges.push_back(p - mitre * reach);
    }
}

}  // namespace platform
