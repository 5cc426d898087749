/*
 * Builds simple meshes and gathers upward-facing triangles from placed ones. Box and Primitive fix
 * the winding that AppendUpward relies on to tell top faces from others. Several meshes can be
 * appended to the same pair of output lists, because indices are shifted past the vertices already
 * there.
 */
#include "platform/physics/TriangleMesh.h"

#include <array>

#include <glm/geometric.hpp>

namespace platform {
namespace {

// Corners are numbered by their sign bits (x = 1, y = 2, z = 4); each face lists four corners so that
// the fan 0-1-2, 0-2-3 points out.
constexpr std::array<std::array<std::uint32_t, 4>, 6> kBoxFaces{
    {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}}};

}  // namespace

TriangleMesh TriangleMesh::Box(glm::vec3 halfExtents) {
    TriangleMesh mesh;
    // The order must match the numbering in kBoxFaces: corner 5 has bits 1 and 4, so it lies at
    // +x, -y, +z.
    for (int c = 0; c < 8; ++c) {
        const glm::vec3 sign{(c & 1) ? 1.0f : -1.0f, (c & 2) ? 1.0f : -1.0f, (c & 4) ? 1.0f : -1.0f};
        mesh.vertices.push_back(sign * halfExtents);
    }
    for (const auto& face : kBoxFaces) {
        mesh.indices.insert(mesh.indices.end(), {face[0], face[1], face[2], face[0], face[2], face[3]});
    }
    return mesh;
}

std::optional<TriangleMesh> TriangleMesh::Primitive(std::string_view name) {
    if (name == "Box") return Box(glm::vec3(0.5f));
    if (name == "Plane") {
        return TriangleMesh{
            {{-0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, 0.5f}, {-0.5f, 0.0f, 0.5f}},
            {0, 2, 1, 0, 3, 2}};
    }
    return std::nullopt;
}

void TriangleMesh::AppendUpward(const Pose& pose, glm::vec3 scale, std::vector<glm::vec3>& outVertices,
                                std::vector<std::uint32_t>& outIndices) const {
    // With 10 vertices already in the list, this mesh's index 2 becomes 12.
    const auto first = static_cast<std::uint32_t>(outVertices.size());
    for (const glm::vec3& v : vertices) outVertices.push_back(pose.position + pose.rotation * (scale * v));
    // An incomplete triple at the end is ignored.
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const glm::vec3 a = outVertices[first + indices[t]];
        const glm::vec3 b = outVertices[first + indices[t + 1]];
        const glm::vec3 c = outVertices[first + indices[t + 2]];
        // Uses the placed corners, so the pose decides which faces point up. Vertical and
        // zero-area triangles give 0 and are dropped, though their vertices stay in the list.
        if (glm::cross(b - a, c - a).y <= 0.0f) continue;
        outIndices.insert(outIndices.end(),
                          {first + indices[t], first + indices[t + 1], first + indices[t + 2]});
    }
}

}  // namespace platform
