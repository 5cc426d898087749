#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/physics/Pose.h"

namespace platform {

/// Triangles in a shape's own space, each wound so that cross(b - a, c - a) points out of the shape.
struct TriangleMesh {
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices;

    /// Centred on the origin.
    static TriangleMesh Box(glm::vec3 halfExtents);
    /// The primitive meshes the renderer draws by the same names, at their default sizes: "Box" (1 × 1 × 1)
    /// and "Plane" (1 × 1 in the xz plane, facing +y). None for any other name.
    static std::optional<TriangleMesh> Primitive(std::string_view name);

    /// Appends the triangles that face upwards once scaled by `scale` and placed at `pose`: the ones
    /// ground can be made of.
    void AppendUpward(const Pose& pose, glm::vec3 scale, std::vector<glm::vec3>& outVertices,
                      std::vector<std::uint32_t>& outIndices) const;
};

}  // namespace platform
