/*
 * Builds Bullet collision shapes and keeps alive the memory they refer to. Box, Sphere and Capsule
 * wrap a self-contained Bullet shape, while Mesh copies the triangles into the object's own
 * vectors and has Bullet read them there.
 */
#include "platform/physics/BodyShape.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "platform/physics/BulletConversions.h"

namespace platform {

std::unique_ptr<BodyShape> BodyShape::Box(glm::vec3 halfExtents) {
    return std::make_unique<BodyShape>(std::make_unique<btBoxShape>(ToBullet(halfExtents)));
}

std::unique_ptr<BodyShape> BodyShape::Sphere(float radius) {
    return std::make_unique<BodyShape>(std::make_unique<btSphereShape>(radius));
}

std::unique_ptr<BodyShape> BodyShape::Capsule(float radius, float height) {
    // Bullet's capsule height leaves out the two round caps: radius 0.5 and height 2 give a
    // cylinder of 1.
    const float cylinder = std::max(0.0f, height - 2.0f * radius);
    return std::make_unique<BodyShape>(std::make_unique<btCapsuleShape>(radius, cylinder));
}

std::unique_ptr<BodyShape> BodyShape::Mesh(std::span<const glm::vec3> vertices,
                                           std::span<const std::uint32_t> indices) {
    return std::make_unique<BodyShape>(vertices, indices);
}

BodyShape::BodyShape(std::unique_ptr<btCollisionShape> shape) : shape_(std::move(shape)) {}

BodyShape::BodyShape(std::span<const glm::vec3> vertices, std::span<const std::uint32_t> indices)
    : vertices_(vertices.begin(), vertices.end()), indices_(indices.begin(), indices.end()) {
    btIndexedMesh mesh;
    // Three indices make a triangle, and a remainder is ignored: 7 indices give 2.
    mesh.m_numTriangles = static_cast<int>(indices_.size() / 3);
    // Bullet keeps these pointers instead of copying, so both vectors must stay unchanged while
    // the shape exists.
    mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices_.data());
    mesh.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    mesh.m_numVertices = static_cast<int>(vertices_.size());
    mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices_.data());
    mesh.m_vertexStride = sizeof(glm::vec3);
    mesh.m_vertexType = PHY_FLOAT;
    triangles_ = std::make_unique<btTriangleIndexVertexArray>();
    triangles_->addIndexedMesh(mesh, PHY_INTEGER);
    shape_ = std::make_unique<btBvhTriangleMeshShape>(triangles_.get(), true);
}

// Members go in reverse order of declaration, so the shape is destroyed before the triangle array
// and the vectors it reads.
BodyShape::~BodyShape() = default;

bool BodyShape::IsConcave() const {
    return shape_->isConcave();
}

}  // namespace platform
