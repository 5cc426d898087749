/*
 * Runs a frame in fixed order: light, frame start, world, overlay, frame end. Add and Remove keep
 * the raw-pointer lists that the frame reads, so an item must be removed before it is destroyed.
 * Without a main camera only the world is skipped; the overlay still draws.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>

#include <glm/common.hpp>

#include "platform/log/Log.h"
#include "platform/object/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RendererComponent.h"

namespace platform {

// The cache binds to *renderer_, so renderer_ must stay declared before assets_.
RenderSystem::RenderSystem(Engine& engine)
    : engine_(engine),
      renderer_(std::make_unique<NullRenderer>()),
      assets_(std::in_place, *renderer_, engine.resources()) {}

RenderSystem& RenderSystem::Current() {
    return Engine::Current().Service<RenderSystem>();
}

void RenderSystem::UseRenderer(std::unique_ptr<Renderer> renderer) {
    // Read before the move below, which leaves `renderer` null.
    drawing_ = renderer != nullptr;
    std::unique_ptr<Renderer> next = drawing_ ? std::move(renderer) : std::make_unique<NullRenderer>();
    // The cache holds handles of the renderer about to go: replace it first, then the renderer.
    assets_.emplace(*next, engine_.resources());
    renderer_ = std::move(next);
}

template <class T>
void RenderSystem::Insert(std::vector<T*>& list, T& item) {
    // Sorted by instance id: adding 5 to {3, 9} puts it before 9. Adding a listed item again
    // changes nothing.
    const auto at = std::ranges::lower_bound(list, item.InstanceId(), {}, &T::InstanceId);
    if (at == list.end() || *at != &item) list.insert(at, &item);
}

void RenderSystem::Add(RendererComponent& renderer) {
    Insert(renderers_, renderer);
}

void RenderSystem::Remove(RendererComponent& renderer) {
    std::erase(renderers_, &renderer);
}

void RenderSystem::Add(Light& light) {
    Insert(lights_, light);
}

void RenderSystem::Remove(Light& light) {
    std::erase(lights_, &light);
}

void RenderSystem::RunPhase() {
    if (!drawing_) return;
    // The front light has the lowest instance id; later ones are ignored.
    renderer_->SetLight(lights_.empty() ? DirectionalLight{} : lights_.front()->ToDirectionalLight());
    const auto& screen = engine_.settings();
    renderer_->BeginFrame(clearColour_, {screen.screenWidth, screen.screenHeight});
    DrawWorld();
    if (overlay_) overlay_(*renderer_);
    renderer_->EndFrame();
}

void RenderSystem::DrawWorld() {
    const Camera* camera = Camera::main();
    if (camera == nullptr) {
        if (!reportedNoCamera_) {
            Log::Warning(
                "Render: no enabled Camera on an active object tagged MainCamera; the world is not drawn");
        }
        reportedNoCamera_ = true;
        return;
    }
    // Re-arms the warning, so each stretch without a camera logs once, not every frame.
    reportedNoCamera_ = false;
    // The integer conversion truncates, so without rounding 639.99 would become 639.
    renderer_->SetWorldViewport(glm::ivec4(glm::round(camera->pixelRect())));
    renderer_->SetCamera(camera->ViewMatrix(), camera->ProjectionMatrix());
    for (RendererComponent* renderer : renderers_) renderer->Draw(*this, *renderer_);
}

}  // namespace platform
