/*
 * Resolves the mesh and texture names to handles at every draw, so a changed name or a new
 * renderer shows on the next one.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/ColorConversion.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"

namespace platform {

void MeshRenderer::Draw(RenderSystem& system, Renderer& renderer) {
    const MeshHandle mesh = system.Mesh(mesh_);
    if (!mesh) return;
    renderer.DrawMesh(mesh, transform().localToWorldMatrix(),
                      Material{ToVec4(color_), system.Texture(texture_), lit_});
}

}  // namespace platform
