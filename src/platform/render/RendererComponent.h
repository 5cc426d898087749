#pragma once

#include "platform/object/Component.h"

namespace platform {

class RenderSystem;
class Renderer;

/// A component the RenderSystem draws every frame while it is enabled on an active object, in creation
/// order, after the camera is set and before the UI.
class RendererComponent : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// `system` hands out the shared meshes and textures made on `renderer`.
    virtual void Draw(RenderSystem& system, Renderer& renderer) = 0;
};

}  // namespace platform
