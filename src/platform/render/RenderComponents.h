#pragma once

namespace platform {

class ComponentRegistry;

/// MeshRenderer, LineRenderer, SpriteRenderer and Light.
void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace platform
