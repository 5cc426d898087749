/*
 * Builds a Sprite from the object's transform and the component's fields on each draw and submits
 * it to the renderer. Billboards leave the facing unset; flat sprites pass a normal and a
 * rotation.
 */
#include "platform/render/SpriteRenderer.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/object/Transform.h"
#include "platform/render/ColorConversion.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteQuad.h"

namespace platform {

void SpriteRenderer::Draw(RenderSystem& system, Renderer& renderer) {
    const Transform& t = transform();
    const glm::vec3 scale = t.lossyScale();
    // A flat quad's height runs along the object's z, hence the choice of scale; the absolute
    // value keeps negative scale from mirroring the quad.
    Sprite sprite{.centre = t.position(),
                  .size = size_ * glm::vec2(std::abs(scale.x), std::abs(billboard_ ? scale.y : scale.z)),
                  .colour = ToVec4(color_),
                  .texture = system.Texture(texture_)};
    if (!billboard_) {
        const glm::vec3 normal = t.up();
        // The quad's own axes for this normal, turned until its right is the object's right.
        const SpriteQuad::Axes axes = SpriteQuad::FixedAxes(normal);
        const glm::vec3 right = t.right();
        sprite.facing = normal;
        // If the object's right equals axes.up, this is atan2(1, 0), a quarter turn, which
        // SpriteQuad::Corners uses to swing the quad's right onto up.
        sprite.rotation = std::atan2(glm::dot(right, axes.up), glm::dot(right, axes.right));
    }
    renderer.DrawSprite(sprite);
}

}  // namespace platform
