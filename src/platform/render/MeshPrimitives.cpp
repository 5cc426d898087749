#include "platform/render/MeshPrimitives.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include <glm/geometric.hpp>

namespace platform {

namespace {

/// A point of a profile turned about the y axis: distance from the axis, height, and the normal in the
/// (radial, y) plane.
struct ProfilePoint {
    float radius;
    float y;
    glm::vec2 normal;
};

/// Walked so that the surface's outside is on the walker's right (caps inwards from the rim on top,
/// outwards from the centre underneath).
using Profile = std::vector<ProfilePoint>;

/// `u` and `v` run from the centre to the right and top edges; u × v points along the normal.
void AddQuad(MeshData& mesh, glm::vec3 centre, glm::vec3 normal, glm::vec3 u, glm::vec3 v) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    constexpr std::array<glm::vec2, 4> kCorners{glm::vec2{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (glm::vec2 corner : kCorners) {
        const glm::vec3 position = centre + u * corner.x + v * corner.y;
        mesh.vertices.push_back({position, normal, {(corner.x + 1) * 0.5f, (1 - corner.y) * 0.5f}});
    }
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

std::vector<float> ProfileLengths(const Profile& profile) {
    std::vector<float> lengths{0.0f};
    for (std::size_t i = 1; i < profile.size(); ++i) {
        const glm::vec2 step{profile[i].radius - profile[i - 1].radius, profile[i].y - profile[i - 1].y};
        lengths.push_back(lengths.back() + glm::length(step));
    }
    return lengths;
}

/// Turns the profile a full circle; triangles that collapse on the axis are left out.
void Revolve(MeshData& mesh, const Profile& profile, int segments) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    const std::vector<float> lengths = ProfileLengths(profile);
    const float total = std::max(lengths.back(), 1e-6f);
    const auto columns = static_cast<std::uint32_t>(segments + 1);
    for (std::size_t i = 0; i < profile.size(); ++i) {
        const ProfilePoint& p = profile[i];
        for (int s = 0; s <= segments; ++s) {
            const float angle =
                2.0f * std::numbers::pi_v<float> * static_cast<float>(s) / static_cast<float>(segments);
            const glm::vec3 radial{std::cos(angle), 0.0f, -std::sin(angle)};
            mesh.vertices.push_back(
                {radial * p.radius + glm::vec3(0, p.y, 0),
                 glm::normalize(radial * p.normal.x + glm::vec3(0, p.normal.y, 0)),
                 {static_cast<float>(s) / static_cast<float>(segments), 1 - lengths[i] / total}});
        }
    }
    for (std::uint32_t i = 0; i + 1 < profile.size(); ++i) {
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            const std::uint32_t a = base + i * columns + s, b = a + 1, d = a + columns, c = d + 1;
            if (profile[i].radius > 0.0f) mesh.indices.insert(mesh.indices.end(), {a, b, c});
            if (profile[i + 1].radius > 0.0f) mesh.indices.insert(mesh.indices.end(), {a, c, d});
        }
    }
}

/// Quarter circle of the given radius about height `centreY`, from angle `from` to `to` (radians, 0 at
/// the equator), `rings` steps.
void AddArc(Profile& profile, float radius, float centreY, float from, float to, int rings) {
    for (int k = 0; k <= rings; ++k) {
        const float angle = from + (to - from) * static_cast<float>(k) / static_cast<float>(rings);
        const glm::vec2 normal{std::cos(angle), std::sin(angle)};
        profile.push_back(
            {std::abs(normal.x) < 1e-6f ? 0.0f : radius * normal.x, centreY + radius * normal.y, normal});
    }
}

}  // namespace

MeshData MeshPrimitives::Box(glm::vec3 size) {
    MeshData mesh;
    const glm::vec3 half = size * 0.5f;
    const glm::vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    const auto face = [&](glm::vec3 n, glm::vec3 u, glm::vec3 v) {
        AddQuad(mesh, n * half, n, u * half, v * half);
    };
    face(x, -z, y);
    face(-x, z, y);
    face(y, x, -z);
    face(-y, x, z);
    face(z, x, y);
    face(-z, -x, y);
    return mesh;
}

MeshData MeshPrimitives::Plane(glm::vec2 size) {
    MeshData mesh;
    AddQuad(mesh, {0, 0, 0}, {0, 1, 0}, {size.x * 0.5f, 0, 0}, {0, 0, -size.y * 0.5f});
    return mesh;
}

MeshData MeshPrimitives::Cylinder(float radius, float height, int segments) {
    MeshData mesh;
    const float half = height * 0.5f;
    segments = std::max(segments, 3);
    Revolve(mesh, {{0, -half, {0, -1}}, {radius, -half, {0, -1}}}, segments);
    Revolve(mesh, {{radius, -half, {1, 0}}, {radius, half, {1, 0}}}, segments);
    Revolve(mesh, {{radius, half, {0, 1}}, {0, half, {0, 1}}}, segments);
    return mesh;
}

MeshData MeshPrimitives::Capsule(float radius, float height, int segments, int rings) {
    MeshData mesh;
    const float halfStraight = std::max(height * 0.5f - radius, 0.0f);
    const float quarter = std::numbers::pi_v<float> * 0.5f;
    rings = std::max(rings, 2);
    Profile profile;
    AddArc(profile, radius, -halfStraight, -quarter, 0.0f, rings);
    // Without a straight part the two equators coincide; a second copy would only add flat triangles.
    if (halfStraight == 0.0f) profile.pop_back();
    AddArc(profile, radius, halfStraight, 0.0f, quarter, rings);
    Revolve(mesh, profile, std::max(segments, 3));
    return mesh;
}

MeshData MeshPrimitives::Sphere(float radius, int segments, int rings) {
    MeshData mesh;
    Profile profile;
    AddArc(profile, radius, 0.0f, -std::numbers::pi_v<float> * 0.5f, std::numbers::pi_v<float> * 0.5f,
           std::max(rings, 2));
    Revolve(mesh, profile, std::max(segments, 3));
    return mesh;
}

}  // namespace platform
