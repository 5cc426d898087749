/*
 * Keeps a list of points and hands them to the renderer as one line, or as a solid line followed
 * by short pieces of falling opacity when a fade is set. Draw first brings local points into world
 * space, because DrawLine takes no model matrix, and then chooses between the two paths. Access by
 * index goes through one range check, which logs a bad index and leaves the points as they are.
 */
#include "platform/render/LineRenderer.h"

#include <algorithm>
#include <array>
#include <string>

#include <glm/geometric.hpp>

#include "platform/log/Log.h"
#include "platform/object/Transform.h"
#include "platform/render/ColorConversion.h"
#include "platform/render/Renderer.h"

namespace platform {

void LineRenderer::Draw(RenderSystem&, Renderer& renderer) {
    if (positions_.size() < 2) return;
    std::span<const glm::vec3> points = positions_;
    if (!useWorldSpace_) {
        const glm::mat4 toWorld = transform().localToWorldMatrix();
        // Clearing keeps the capacity for the next frame. The span set below views this vector, so
        // it must not change until the line is drawn.
        world_.clear();
        for (const glm::vec3& p : positions_) world_.push_back(glm::vec3(toWorld * glm::vec4(p, 1.0f)));
        points = world_;
    }
    if (fadeOut_ > 0.0f)
        DrawFading(renderer, points);
    else
        renderer.DrawLine(points, width_, ToVec4(color_));
}

// The line whole up to where the fade begins on its last segment, then that stretch in steps of falling
// opacity; a last segment shorter than the fade fades over its whole length.
void LineRenderer::DrawFading(Renderer& renderer, std::span<const glm::vec3> points) const {
    const glm::vec3 end = points.back();
    // Draw lets through no fewer than two points, so this index cannot wrap.
    const glm::vec3 last = points[points.size() - 2];
    const float length = glm::distance(last, end);
    const float fade = std::min(fadeOut_, length);
    // With a last segment of 10 and a fade of 4, this goes 0.4 of the way back from the end, to 6
    // units along. Coinciding points would divide by zero, so they skip the mix.
    const glm::vec3 start = length > 0.0f ? glm::mix(end, last, fade / length) : end;
    std::vector<glm::vec3> whole(points.begin(), points.end() - 1);
    whole.push_back(start);
    const glm::vec4 colour = ToVec4(color_);
    renderer.DrawLine(whole, width_, colour);
    for (int step = 0; step < kFadeSteps; ++step) {
        const float from = static_cast<float>(step) / kFadeSteps;
        const float to = static_cast<float>(step + 1) / kFadeSteps;
        const std::array piece{glm::mix(start, end, from), glm::mix(start, end, to)};
        // Opacity at the middle of the step: 0.9375 for the first of 8 and 0.0625 for the last.
        const float opacity = 1.0f - (static_cast<float>(step) + 0.5f) / kFadeSteps;
        renderer.DrawLine(piece, width_, glm::vec4(glm::vec3(colour), colour.a * opacity));
    }
}

void LineRenderer::SetPositionCount(int count) {
    positions_.resize(static_cast<std::size_t>(std::max(count, 0)));
}

void LineRenderer::SetPositions(std::span<const glm::vec3> positions) {
    positions_.assign(positions.begin(), positions.end());
}

void LineRenderer::SetPosition(int index, glm::vec3 position) {
    if (InRange(index, "SetPosition")) positions_[static_cast<std::size_t>(index)] = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    return InRange(index, "GetPosition") ? positions_[static_cast<std::size_t>(index)] : glm::vec3(0.0f);
}

bool LineRenderer::InRange(int index, const char* operation) const {
    if (index >= 0 && index < positionCount()) return true;
    Log::Error("LineRenderer on '" + name() + "': " + operation + "(" + std::to_string(index) +
               ") outside its " + std::to_string(positionCount()) + " points");
    return false;
}

}  // namespace platform
