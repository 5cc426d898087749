#pragma once

#include <glm/vec3.hpp>

namespace platform {

struct DirectionalLight {
    /// The way the light travels, in world space; need not be normalised.
    glm::vec3 direction{-0.4f, -1.0f, -0.3f};
    glm::vec3 colour{1.0f};
    /// Share of the colour that a face turned away from the light still shows, 0…1.
    float ambient = 0.35f;
};

}  // namespace platform
