#pragma once

#include <optional>
#include <span>
#include <utility>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/DirectionalLight.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/ImageFill.h"
#include "platform/render/Material.h"
#include "platform/render/MeshData.h"
#include "platform/render/Rect.h"
#include "platform/render/RenderHandle.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextRun.h"
#include "platform/render/TextStyle.h"
#include "platform/render/UiRect.h"
#include "platform/storage/Image.h"

namespace platform {

/// The drawing service. It knows plain data only (meshes, materials, matrices, rects), so scene components
/// stay thin. A frame is BeginFrame, SetCamera, draw calls, EndFrame; draws are collected and sorted,
/// and the picture is complete only after EndFrame. World draws use the latest camera; UI draws land on
/// top of the whole world in submission order, in pixels from the top left. Resources are addressed by
/// handles that a renderer refuses once destroyed.
class Renderer {
public:
    explicit Renderer(FontLibrary::Files fonts = {}) : fonts_(std::move(fonts)) {}
    virtual ~Renderer() = default;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Refuses (logs, returns none) data with no triangles or indices out of range.
    MeshHandle CreateMesh(const MeshData& data);
    virtual void DestroyMesh(MeshHandle mesh) = 0;
    /// Refuses (logs, returns none) an image whose pixel count disagrees with its size.
    TextureHandle CreateTexture(const Image& image);
    virtual void DestroyTexture(TextureHandle texture) = 0;

    virtual void SetLight(const DirectionalLight& light) = 0;
    /// `viewport` is the drawable size in pixels; UI coordinates run over it.
    virtual void BeginFrame(glm::vec4 clearColour, glm::ivec2 viewport) = 0;
    /// Draws collected since the previous camera are drawn with that one first.
    virtual void SetCamera(const glm::mat4& view, const glm::mat4& projection) = 0;
    /// The part of the frame the following world draws fill: x, y from the bottom-left, width, height, in
    /// pixels (a camera's viewport). Each frame starts with the whole frame; the UI always covers all of it.
    virtual void SetWorldViewport(glm::ivec4 /*pixels*/) {}
    virtual void DrawMesh(MeshHandle mesh, const glm::mat4& model, const Material& material) = 0;
    /// A band `width` world units wide through the points, turned towards the camera.
    virtual void DrawLine(std::span<const glm::vec3> points, float width, glm::vec4 colour) = 0;
    virtual void DrawSprite(const Sprite& sprite) = 0;
    /// UI draws from here on show only inside `clip` (pixels from the top left), or everywhere for none;
    /// a scroll view's viewport cuts its rows this way. Each frame starts with none.
    virtual void SetUiClip(const std::optional<Rect>& clip) = 0;
    virtual void DrawUiRect(const UiRect& rect) = 0;
    virtual void DrawUiImage(const UiRect& rect, const ImageFill& fill) = 0;
    /// Laid out with Fonts(), exactly as TextLayout measures it.
    virtual void DrawText(std::span<const TextRun> runs, const TextStyle& style, const Rect& rect) = 0;
    virtual void EndFrame() = 0;
    /// The finished frame's pixels, rows top to bottom; call after EndFrame and before the buffers swap.
    virtual std::optional<Image> CapturePixels() = 0;

    /// Works without a GL context, so headless UI layout measures exactly what a window would draw.
    FontLibrary& Fonts() { return fonts_; }

protected:
    virtual MeshHandle AddMesh(const MeshData& data) = 0;
    virtual TextureHandle AddTexture(const Image& image) = 0;

private:
    FontLibrary fonts_;
};

}  // namespace platform
