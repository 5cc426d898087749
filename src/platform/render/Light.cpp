/*
 * Registers the light with the current RenderSystem while enabled and turns its fields into
 * renderer input.
 */
#include "platform/render/Light.h"

#include <algorithm>

#include "platform/object/Transform.h"
#include "platform/render/RenderSystem.h"

namespace platform {

void Light::OnEnable() {
    RenderSystem::Current().Add(*this);
}

void Light::OnDisable() {
    RenderSystem::Current().Remove(*this);
}

DirectionalLight Light::ToDirectionalLight() const {
    // An intensity of -2 gives black and an ambient of 1.5 becomes 1.
    return {.direction = transform().forward(),
            .colour = glm::vec3(color_.r, color_.g, color_.b) * std::max(intensity_, 0.0f),
            .ambient = std::clamp(ambient_, 0.0f, 1.0f)};
}

}  // namespace platform
