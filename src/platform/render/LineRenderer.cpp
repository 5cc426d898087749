/*
 * Hands a component's points to the renderer as one line in world space. Points already in world
 * space go straight through, while local ones are first transformed into a scratch buffer. Indexed
 * access goes through one range check, which logs an error instead of reading or writing out of
 * bounds.
 */
#include "platform/render/LineRenderer.h"

#include <algorithm>
#include <string>

#include "platform/log/Log.h"
#include "platform/object/Transform.h"
#include "platform/render/ColorConversion.h"
#include "platform/render/Renderer.h"

namespace platform {

void LineRenderer::Draw(RenderSystem&, Renderer& renderer) {
    if (positions_.size() < 2) return;
    if (useWorldSpace_) {
        renderer.DrawLine(positions_, width_, ToVec4(color_));
        return;
    }
    const glm::mat4 toWorld = transform().localToWorldMatrix();
    // Clearing keeps the capacity, so redrawing a line of the same length needs no new allocation.
    world_.clear();
    // The w of 1 lets the object's translation apply; its scale moves the points but leaves the
    // width as it is.
    for (const glm::vec3& p : positions_) world_.push_back(glm::vec3(toWorld * glm::vec4(p, 1.0f)));
    renderer.DrawLine(world_, width_, ToVec4(color_));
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
