#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

class btCollisionShape;
class btTriangleIndexVertexArray;

namespace platform {

/// A collision shape and the data it points into. Sizes are expected valid: PhysicsWorld checks them.
class BodyShape {
public:
    static std::unique_ptr<BodyShape> Box(glm::vec3 halfExtents);
    static std::unique_ptr<BodyShape> Sphere(float radius);
    /// `height` runs tip to tip along Y; below twice the radius the capsule is a sphere.
    static std::unique_ptr<BodyShape> Capsule(float radius, float height);
    /// Copies the triangles: the shape must not depend on the caller's buffers.
    static std::unique_ptr<BodyShape> Mesh(std::span<const glm::vec3> vertices,
                                           std::span<const std::uint32_t> indices);

    explicit BodyShape(std::unique_ptr<btCollisionShape> shape);
    BodyShape(std::span<const glm::vec3> vertices, std::span<const std::uint32_t> indices);
    ~BodyShape();
    BodyShape(const BodyShape&) = delete;
    BodyShape& operator=(const BodyShape&) = delete;

    btCollisionShape& Get() { return *shape_; }
    /// Triangle meshes can only be static in Bullet.
    bool IsConcave() const;

private:
    std::vector<glm::vec3> vertices_;
    std::vector<std::uint32_t> indices_;
    std::unique_ptr<btTriangleIndexVertexArray> triangles_;
    std::unique_ptr<btCollisionShape> shape_;
};

}  // namespace platform
