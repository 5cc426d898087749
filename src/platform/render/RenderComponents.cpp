/*
 * Ties the render component types to the string names they are registered under, in one call that
 * takes the registry from its caller and keeps no state of its own.
 */
#include "platform/render/RenderComponents.h"

#include "platform/object/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace platform {

void RegisterRenderComponents(ComponentRegistry& registry) {
    registry.Register<Camera>("Camera");
    registry.Register<MeshRenderer>("MeshRenderer");
    registry.Register<LineRenderer>("LineRenderer");
    registry.Register<SpriteRenderer>("SpriteRenderer");
    registry.Register<Light>("Light");
}

}  // namespace platform
