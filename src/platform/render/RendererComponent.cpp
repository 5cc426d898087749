/*
 * Puts the component on the current RenderSystem's draw list while enabled, and takes it off again
 * when disabled.
 */
#include "platform/render/RendererComponent.h"

#include "platform/render/RenderSystem.h"

namespace platform {

void RendererComponent::OnEnable() {
    RenderSystem::Current().Add(*this);
}

void RendererComponent::OnDisable() {
    RenderSystem::Current().Remove(*this);
}

}  // namespace platform
