#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/object/Engine.h"
#include "platform/render/RenderAssets.h"
#include "platform/render/Renderer.h"

namespace platform {

class Light;
class RendererComponent;

/// Draws one engine's scene in its draw phase: from the main camera, lit by the first enabled Light, every
/// renderer enabled on an active object in creation order; then the overlay (the UI) on top. Headless until
/// UseRenderer: a NullRenderer hands out handles and measures text, and the draw phase does no work at all.
class RenderSystem {
public:
    static constexpr FramePhase kPhase = FramePhase::Draw;

    explicit RenderSystem(Engine& engine);
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    /// The current engine's, made on first use.
    static RenderSystem& Current();

    /// Draws through `renderer` from the next frame on; none goes back to headless. The previous renderer is
    /// destroyed here, with every mesh and texture made on it (they are made again on the new one when
    /// next named), so hand a GL renderer back while its context is still current.
    void UseRenderer(std::unique_ptr<Renderer> renderer);
    Renderer& renderer() { return *renderer_; }
    bool drawing() const { return drawing_; }

    glm::vec4 clearColour() const { return clearColour_; }
    void SetClearColour(glm::vec4 colour) { clearColour_ = colour; }
    /// The UI's hook: called with the renderer after the world and before the frame ends, only while
    /// drawing. One at a time; an empty function removes it.
    void SetOverlay(std::function<void(Renderer&)> overlay) { overlay_ = std::move(overlay); }

    /// Shared by name; see RenderAssets.
    MeshHandle Mesh(std::string_view name) { return assets_->Mesh(name); }
    TextureHandle Texture(std::string_view path) { return assets_->Texture(path); }
    glm::ivec2 TextureSize(std::string_view path) const { return assets_->TextureSize(path); }
    TextureHandle Picture(const void* owner, const std::shared_ptr<const Image>& picture) {
        return assets_->Picture(owner, picture);
    }
    void ReleasePicture(const void* owner) { assets_->ReleasePicture(owner); }

    /// Renderers and lights enter while enabled on an active object.
    void Add(RendererComponent& renderer);
    void Remove(RendererComponent& renderer);
    void Add(Light& light);
    void Remove(Light& light);
    const std::vector<RendererComponent*>& renderers() const { return renderers_; }

    /// One frame's drawing.
    void RunPhase();

private:
    /// Kept in creation order whatever the order of enabling, so a frame draws the same way every time.
    template <class T>
    static void Insert(std::vector<T*>& list, T& item);
    void DrawWorld();

    Engine& engine_;
    std::unique_ptr<Renderer> renderer_;
    std::optional<RenderAssets> assets_;
    bool drawing_ = false;
    bool reportedNoCamera_ = false;
    glm::vec4 clearColour_{0.55f, 0.68f, 0.80f, 1.0f};
    std::function<void(Renderer&)> overlay_;
    std::vector<RendererComponent*> renderers_;
    std::vector<Light*> lights_;
};

}  // namespace platform
