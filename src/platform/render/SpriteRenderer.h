#pragma once

#include <string>
#include <utility>

#include <glm/vec2.hpp>

#include "platform/object/Color.h"
#include "platform/render/RendererComponent.h"

namespace platform {

/// A textured quad at its object's position, "size" world units (times the object's scale), tinted by
/// "color" — an enemy's mood ring, tinted by its state. A "billboard" sprite turns towards the camera;
/// otherwise it lies in the object's xz plane with its top towards the object's forward, flat on the ground
/// for an upright object. "texture" is the resource path of a PNG or JPEG image; none draws the plain colour.
class SpriteRenderer final : public RendererComponent {
public:
    template <class V>
    void Fields(V& v) {
        v("texture", texture_);
        v("color", color_);
        v("size", size_);
        v("billboard", billboard_);
    }

    void Draw(RenderSystem& system, Renderer& renderer) override;

    const std::string& texture() const { return texture_; }
    void SetTexture(std::string texture) { texture_ = std::move(texture); }
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    glm::vec2 size() const { return size_; }
    void SetSize(glm::vec2 size) { size_ = size; }
    bool billboard() const { return billboard_; }
    void SetBillboard(bool billboard) { billboard_ = billboard; }

private:
    std::string texture_;
    Color color_{};
    glm::vec2 size_{1.0f};
    bool billboard_ = true;
};

}  // namespace platform
