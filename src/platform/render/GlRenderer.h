#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/GlApi.h"
#include "platform/render/GlMeshBatch.h"
#include "platform/render/GlObject.h"
#include "platform/render/GlOverlayBatch.h"
#include "platform/render/GlProgram.h"
#include "platform/render/HandlePool.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"

namespace platform {

/// Forward renderer on OpenGL 3.3 core. Opaque meshes are drawn instanced per mesh, texture and shading;
/// then blended meshes, lines and sprites in submission order; then the UI. It uses the GL context that
/// is current when it is created, which must stay alive and current until the renderer is destroyed.
class GlRenderer final : public Renderer {
    struct PassKey {};

public:
    /// None (logged) when there is no current context, an entry point is missing or a shader fails.
    static std::unique_ptr<GlRenderer> Create(FontLibrary::Files fonts = {});

    GlRenderer(PassKey, std::unique_ptr<GlApi> gl, GlProgram meshProgram, GlProgram overlayProgram,
               FontLibrary::Files fonts);
    void DestroyMesh(MeshHandle mesh) override;
    void DestroyTexture(TextureHandle texture) override;
    void SetLight(const DirectionalLight& light) override { light_ = light; }
    void BeginFrame(glm::vec4 clearColour, glm::ivec2 viewport) override;
    void SetCamera(const glm::mat4& view, const glm::mat4& projection) override;
    void SetWorldViewport(glm::ivec4 pixels) override;
    void DrawMesh(MeshHandle mesh, const glm::mat4& model, const Material& material) override;
    void DrawLine(std::span<const glm::vec3> points, float width, glm::vec4 colour) override;
    void DrawSprite(const Sprite& sprite) override;
    void SetUiClip(const std::optional<Rect>& clip) override;
    void DrawUiRect(const UiRect& rect) override;
    void DrawUiImage(const UiRect& rect, const ImageFill& fill) override;
    void DrawText(std::span<const TextRun> runs, const TextStyle& style, const Rect& rect) override;
    void EndFrame() override;
    std::optional<Image> CapturePixels() override;

    /// Blocks until the GPU has carried out every submitted draw, so a measurement covers the drawing itself.
    void WaitUntilDrawn() const { gl_->Finish(); }
    /// GL draw calls of the last finished frame, for benchmarks and budgets.
    int DrawCallsLastFrame() const { return drawCallsLastFrame_; }

protected:
    MeshHandle AddMesh(const MeshData& data) override;
    TextureHandle AddTexture(const Image& image) override;

private:
    /// Null for no texture and for a stale handle (reported).
    const GlObject* FindTexture(TextureHandle texture);
    GlOverlayBatch::Source ImageSource(TextureHandle texture);
    GLuint FontTexture(const Font& font);
    GlObject UploadTexture(glm::ivec2 size, GLenum format, const void* pixels);
    void FlushWorld();
    void ReportStale(const char* what, bool& reported);

    // First, so the entry points outlive every GL name below that is deleted through them.
    std::unique_ptr<GlApi> gl_;
    GlProgram meshProgram_;
    GlProgram overlayProgram_;
    GlMeshBatch meshes_;
    GlOverlayBatch world_;
    GlOverlayBatch ui_;
    GlObject white_;
    HandlePool<MeshHandle, GlMeshBatch::Mesh> meshPool_;
    HandlePool<TextureHandle, GlObject> texturePool_;
    std::unordered_map<const Font*, GlObject> fontTextures_;
    // Destroyed while draws that name them may be pending; deleted once the frame is drawn.
    std::vector<GlMeshBatch::Mesh> retiredMeshes_;
    std::vector<GlObject> retiredTextures_;

    DirectionalLight light_;
    glm::ivec2 viewport_{0, 0};
    glm::ivec4 worldViewport_{0, 0, 0, 0};
    glm::mat4 viewProjection_{1.0f};
    glm::vec3 cameraRight_{1, 0, 0};
    glm::vec3 cameraUp_{0, 1, 0};
    glm::vec3 eye_{0.0f};
    GLenum frontFace_ = GL_CCW;
    GLint maxTextureSize_ = 0;
    int drawCalls_ = 0;
    int drawCallsLastFrame_ = 0;
    bool reportedStaleMesh_ = false;
    bool reportedStaleTexture_ = false;

    TextLayout layout_;
    std::vector<glm::vec3> ribbon_;
    std::vector<glm::vec2> fill_;
};

}  // namespace platform
