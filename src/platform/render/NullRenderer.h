/*
 * Does the handle bookkeeping of a renderer without a graphics context. CreateMesh and
 * CreateTexture in the base class check the data and then call AddMesh and AddTexture here, which
 * reserve a pool slot; the Destroy methods give it back. The drawing overrides are empty, so a
 * caller can run the usual frame sequence.
 */
#pragma once

#include <cstdint>

#include "platform/render/HandlePool.h"
#include "platform/render/Renderer.h"

namespace platform {

/// The headless renderer: hands out and refuses handles like the GL one and measures text with the same
/// fonts, but draws nothing.
class NullRenderer final : public Renderer {
public:
    using Renderer::Renderer;

    void DestroyMesh(MeshHandle mesh) override { meshes_.Remove(mesh); }
    void DestroyTexture(TextureHandle texture) override { textures_.Remove(texture); }
    void SetLight(const DirectionalLight&) override {}
    void BeginFrame(glm::vec4, glm::ivec2) override {}
    void SetCamera(const glm::mat4&, const glm::mat4&) override {}
    void DrawMesh(MeshHandle, const glm::mat4&, const Material&) override {}
    void DrawLine(std::span<const glm::vec3>, float, glm::vec4) override {}
    void DrawSprite(const Sprite&) override {}
    void SetUiClip(const std::optional<Rect>&) override {}
    void DrawUiRect(const UiRect&) override {}
    void DrawUiImage(const UiRect&, const ImageFill&) override {}
    void DrawText(std::span<const TextRun>, const TextStyle&, const Rect&) override {}
    void EndFrame() override {}
    // None says that there is no picture, which a blank image would not.
    std::optional<Image> CapturePixels() override { return std::nullopt; }

protected:
    MeshHandle AddMesh(const MeshData&) override { return meshes_.Add(0); }
    TextureHandle AddTexture(const Image&) override { return textures_.Add(0); }

private:
    // The stored byte carries no information; only the handle matters.
    HandlePool<MeshHandle, std::uint8_t> meshes_;
    HandlePool<TextureHandle, std::uint8_t> textures_;
};

}  // namespace platform
