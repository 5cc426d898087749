/*
 * Turns a partly filled image into triangles. Build clamps the amount, drops empty results and
 * draws a full fill as a plain rect; otherwise a linear fill shrinks the rect from one side, and a
 * radial one becomes a fan around the centre, cut off at the border.
 */
#include "platform/render/FillGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include <glm/geometric.hpp>

namespace platform {

namespace {

constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;

void AddRect(glm::vec2 min, glm::vec2 max, std::vector<glm::vec2>& triangles) {
    triangles.insert(triangles.end(), {min, {max.x, min.y}, max, min, max, {min.x, max.y}});
}

Rect LinearPart(const Rect& rect, const ImageFill& fill, float amount) {
    Rect part = rect;
    if (fill.method == FillMethod::Horizontal) {
        part.width = rect.width * amount;
        // A rect 200 wide at amount 0.25 keeps 50, so a fill from the right starts 150 further
        // along.
        if (fill.origin == FillOrigin::Right) part.x = rect.x + rect.width - part.width;
    } else {
        part.height = rect.height * amount;
        if (fill.origin != FillOrigin::Top) part.y = rect.y + rect.height - part.height;
    }
    return part;
}

glm::vec2 StartDirection(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Left:
            return {-1, 0};
        case FillOrigin::Right:
            return {1, 0};
        case FillOrigin::Top:
            return {0, -1};
        case FillOrigin::Bottom:
            break;
    }
    return {0, 1};
}

/// Turning by a positive angle is clockwise on a screen whose y grows downwards.
glm::vec2 Turn(glm::vec2 v, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

void AddRadial(const Rect& rect, const ImageFill& fill, float amount, std::vector<glm::vec2>& triangles) {
    const glm::vec2 half{rect.width * 0.5f, rect.height * 0.5f};
    const glm::vec2 centre = rect.Min() + half;
    const glm::vec2 start = StartDirection(fill.origin);
    const float sign = fill.clockwise ? 1.0f : -1.0f;
    const float sweep = amount * kTurn;
    // Where the edge of the sweep meets the rect's border.
    const auto border = [&](float angle) {
        const glm::vec2 d = Turn(start, sign * angle);
        // The ray leaves by whichever border it reaches first. An axis it barely moves along gets
        // infinity instead of a division by almost zero.
        const float reach = std::min(std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : INFINITY,
                                     std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : INFINITY);
        return centre + d * reach;
    };
    // Unused slots sort to the end.
    std::array<float, 6> angles;
    angles.fill(INFINITY);
    std::size_t count = 0;
    // The start, at most four corners and the end of the sweep fit the six slots.
    angles[count++] = 0.0f;
    for (glm::vec2 corner : {glm::vec2{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
        const glm::vec2 v = corner * half;
        // Signed angle from the start direction to the corner, flipped for a counterclockwise fill
        // so that it grows along the sweep.
        const float turned = sign * std::atan2(start.x * v.y - start.y * v.x, glm::dot(start, v));
        // Moves negative angles up by a full turn: -90° becomes 270°.
        const float angle = std::fmod(turned + kTurn, kTurn);
        // Each corner the sweep passes needs its own vertex, or a triangle's edge would cut it
        // off. On a square filled clockwise from the top by 0.25, the angles are 0°, 45° and 90°,
        // giving two triangles.
        if (angle < sweep) angles[count++] = angle;
    }
    angles[count++] = sweep;
    std::sort(angles.begin(), angles.end());
    for (std::size_t i = 0; i + 1 < count; ++i) {
        triangles.insert(triangles.end(), {centre, border(angles[i]), border(angles[i + 1])});
    }
}

}  // namespace

void FillGeometry::Build(const Rect& rect, const ImageFill& fill, std::vector<glm::vec2>& triangles) {
    // std::clamp would let NaN through; any amount that is not finite, infinity included, draws
    // nothing.
    const float amount = std::isfinite(fill.amount) ? std::clamp(fill.amount, 0.0f, 1.0f) : 0.0f;
    if (amount <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) return;
    if (amount >= 1.0f) {
        AddRect(rect.Min(), rect.Max(), triangles);
    } else if (fill.method == FillMethod::Radial360) {
        AddRadial(rect, fill, amount, triangles);
    } else {
        const Rect part = LinearPart(rect, fill, amount);
        AddRect(part.Min(), part.Max(), triangles);
    }
}

}  // namespace platform
