#pragma once

namespace platform {

class ComponentRegistry;

/// Camera, MeshRenderer, LineRenderer, SpriteRenderer and Light.
void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace platform
