#pragma once

#include <string>
#include <utility>

#include "platform/object/Color.h"
#include "platform/render/RendererComponent.h"

namespace platform {

/// Draws a mesh with its object's transform. "mesh" is a primitive — "Box", "Plane", "Cylinder", "Capsule",
/// "Sphere", sized as MeshPrimitives makes them by default — or the resource path of an OBJ file. "color"
/// tints it (alpha below 1 draws it blended), "texture" is the resource path of a PNG or JPEG image, and
/// "lit" shades it with the scene's light instead of the flat colour.
class MeshRenderer final : public RendererComponent {
public:
    template <class V>
    void Fields(V& v) {
        v("mesh", mesh_);
        v("color", color_);
        v("texture", texture_);
        v("lit", lit_);
    }

    void Draw(RenderSystem& system, Renderer& renderer) override;

    const std::string& mesh() const { return mesh_; }
    void SetMesh(std::string mesh) { mesh_ = std::move(mesh); }
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    const std::string& texture() const { return texture_; }
    void SetTexture(std::string texture) { texture_ = std::move(texture); }
    bool lit() const { return lit_; }
    void SetLit(bool lit) { lit_ = lit; }

private:
    std::string mesh_ = "Box";
    Color color_{};
    std::string texture_;
    bool lit_ = true;
};

}  // namespace platform
