#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace platform {

/// Triangles on the CPU, ready to hand to a renderer; counter-clockwise seen from the front.
struct MeshData {
    struct Vertex {
        glm::vec3 position{0.0f};
        glm::vec3 normal{0.0f, 1.0f, 0.0f};
        /// (0, 0) is the texture's top left.
        glm::vec2 uv{0.0f};
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    /// What makes the mesh undrawable (no triangles, a partial triangle, an index out of range), or empty.
    std::string Problem() const;
};

}  // namespace platform
