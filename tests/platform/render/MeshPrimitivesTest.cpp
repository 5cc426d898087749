/*
 * Checks generated primitive meshes by measuring their geometry rather than comparing stored
 * vertex lists. A PrimitiveCase pairs a function that builds a mesh with the bounding box it
 * should fill, and both parameterised tests run over the same table: one hands the mesh to
 * ExpectWellFormed, the other measures its extent and centring. The plain tests then cover segment
 * counts that are too low and the texts MeshData::Problem gives for broken index lists.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <glm/geometric.hpp>

#include "platform/render/MeshPrimitives.h"

using platform::MeshData;
using platform::MeshPrimitives;

namespace {

struct PrimitiveCase {
    std::string name;
    std::function<MeshData()> make;
    glm::vec3 extent;  // expected size of the bounding box
};

void PrintTo(const PrimitiveCase& c, std::ostream* out) {
    *out << c.name;
}

void ExpectWellFormed(const MeshData& mesh) {
    // Comes first because the triangle loop below looks vertices up by index with no bounds check;
    // a failed ASSERT leaves this helper only, not the test that called it.
    ASSERT_EQ(mesh.Problem(), "");
    for (const auto& vertex : mesh.vertices) {
        EXPECT_NEAR(glm::length(vertex.normal), 1.0f, 1e-4f);
        // Every shape is convex about its centre, so an outward normal never points at the origin.
        EXPECT_GE(glm::dot(vertex.normal, vertex.position), -1e-4f);
        EXPECT_TRUE(vertex.uv.x >= 0 && vertex.uv.x <= 1 && vertex.uv.y >= 0 && vertex.uv.y <= 1);
    }
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto& a = mesh.vertices[mesh.indices[i]];
        const auto& b = mesh.vertices[mesh.indices[i + 1]];
        const auto& c = mesh.vertices[mesh.indices[i + 2]];
        // For corners wound counter-clockwise as seen from outside, the cross product of two edges
        // points outwards, and its length is twice the triangle's area, so a length near zero
        // means collapsed corners.
        const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        ASSERT_GT(glm::length(face), 1e-8f) << "degenerate triangle " << i / 3;
        EXPECT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.0f)
            << "triangle " << i / 3 << " is wound inwards";
    }
}

class PrimitiveShapes : public testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveShapes, AreWellFormedWithOutwardUnitNormalsAndCounterClockwiseFronts) {
    ExpectWellFormed(GetParam().make());
}

TEST_P(PrimitiveShapes, FillTheirSizeCentredOnTheOrigin) {
    const MeshData mesh = GetParam().make();
    // The bounds start inside out, so the first vertex replaces both of them.
    glm::vec3 low(1e9f), high(-1e9f);
    for (const auto& vertex : mesh.vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(high[axis] - low[axis], GetParam().extent[axis], 1e-4f) << "axis " << axis;
        // The sum of the two bounds is twice the centre, so it is zero only when the shape is
        // centred on this axis.
        EXPECT_NEAR(high[axis] + low[axis], 0.0f, 1e-4f) << "axis " << axis;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Render, PrimitiveShapes,
    testing::Values(
        PrimitiveCase{"Box",
                      [] {
                          return MeshPrimitives::Box({2, 1, 0.5f});
                      },
                      {2, 1, 0.5f}},
        PrimitiveCase{"Plane",
                      [] {
                          return MeshPrimitives::Plane({4, 3});
                      },
                      {4, 0, 3}},
        PrimitiveCase{"Cylinder", [] { return MeshPrimitives::Cylinder(0.5f, 2, 16); }, {1, 2, 1}},
        PrimitiveCase{"Capsule", [] { return MeshPrimitives::Capsule(0.5f, 3, 12, 4); }, {1, 3, 1}},
        PrimitiveCase{"CapsuleWithoutStraightPart",
                      [] { return MeshPrimitives::Capsule(0.5f, 0.2f, 12, 4); },
                      {1, 1, 1}},
        PrimitiveCase{"Sphere", [] { return MeshPrimitives::Sphere(1, 20, 10); }, {2, 2, 2}}),
    [](const auto& info) { return info.param.name; });

TEST(MeshPrimitives, TooFewSegmentsAreRaisedToAClosedShape) {
    const MeshData sphere = MeshPrimitives::Sphere(1, 0, 0);
    ExpectWellFormed(sphere);
    EXPECT_EQ(sphere.vertices.size(), 3u * 4u);  // 3 rings of 3 segments, each with a seam copy
    ExpectWellFormed(MeshPrimitives::Cylinder(1, 1, -5));
}

TEST(MeshDataProblem, NamesWhatMakesAMeshUndrawable) {
    MeshData mesh = MeshPrimitives::Box();
    EXPECT_EQ(mesh.Problem(), "");
    mesh.indices.push_back(0);
    EXPECT_NE(mesh.Problem().find("multiple of 3"), std::string::npos);
    // Two more indices bring the count back to a multiple of 3, so the check gets past the count
    // and reaches 99, which lies beyond the box's vertices.
    mesh.indices.insert(mesh.indices.end(), {0, 99});
    EXPECT_NE(mesh.Problem().find("index 99"), std::string::npos);
    EXPECT_NE(MeshData{}.Problem().find("no triangles"), std::string::npos);
}

}  // namespace
