#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/render/MeshData.h"

namespace platform {

/// Shapes centred on the origin with outward unit normals; round ones stand along +y. Segment counts
/// below 3 (rings below 2) are raised to that.
class MeshPrimitives {
public:
    static MeshData Box(glm::vec3 size = glm::vec3(1.0f));
    /// Lies in the xz plane facing +y.
    static MeshData Plane(glm::vec2 size = glm::vec2(1.0f));
    static MeshData Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 24);
    /// `height` is the full length, caps included; it is at least 2 × radius.
    static MeshData Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24, int rings = 8);
    static MeshData Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
};

}  // namespace platform
