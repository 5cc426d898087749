/*
 * Feeds ObjLoader::Parse with OBJ text held in string literals, so the parsing tests need no asset
 * files. One well-formed model covers triangulation, texture rows and face normals, while a table
 * of BadObj cases pairs each malformed text with a piece of the error line it must cause.
 * LogCapture collects that line, and a refused text must also yield no mesh.
 */
#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>

#include "platform/render/ObjLoader.h"
#include "support/LogCapture.h"

using platform::LogLevel;
using platform::ObjLoader;

namespace {

// A unit square as one quad with shared normals and texture coordinates, plus a triangle without normals.
constexpr std::string_view kModel = R"(# exported by hand
mtllib square.mtl
o Square
v 0 0 0
v 1 0 0
v 1 0 -1
v 0 0 -1
vt 0 0
vt 1 0
vt 1 1
vt 0 1
vn 0 1 0
usemtl Grey
s off
f 1/1/1 2/2/1 3/3/1 4/4/1
v 0 1 0
v 0 1 -1
f 1 -1 -2
)";

TEST(ObjLoader, ReadsQuadsAsTrianglesAndFlipsTextureRows) {
    const auto mesh = ObjLoader::Parse(kModel, "square.obj");
    ASSERT_TRUE(mesh.has_value());
    EXPECT_EQ(mesh->Problem(), "");
    ASSERT_EQ(mesh->indices.size(), 9u);  // the quad fans into two triangles, plus the triangle
    // The quad's two triangles share two corners, so six indices need only four vertices. The last
    // triangle adds three of its own: its first corner reuses position 1 but has neither the
    // normal nor the texture coordinate of the quad's corner there.
    EXPECT_EQ(mesh->vertices.size(), 4u + 3u);
    EXPECT_EQ(mesh->vertices[0].normal, glm::vec3(0, 1, 0));
    // OBJ's v grows upwards; ours counts from the image's top row.
    EXPECT_EQ(mesh->vertices[0].uv, glm::vec2(0, 1));
    // The third corner's texture coordinate is (1, 1) in the text; its v becomes 1 - 1 = 0.
    EXPECT_EQ(mesh->vertices[2].uv, glm::vec2(1, 0));
}

TEST(ObjLoader, GivesCornersWithoutNormalsTheirFaceNormal) {
    // Negative face indices count back from the latest vertex read so far. Six positions precede
    // the last face, so its -1 means 6 and its -2 means 5.
    const auto mesh = ObjLoader::Parse(kModel, "square.obj");
    ASSERT_TRUE(mesh.has_value());
    // The triangle 1, 6, 5 stands in the x = 0 plane, wound towards +x.
    for (std::size_t i = 6; i < 9; ++i) {
        // The first six indices belong to the quad, so this loop sees only the triangle. Its edges
        // from corner 1 are (0, 1, -1) and (0, 1, 0), whose cross product is (1, 0, 0).
        const glm::vec3 normal = mesh->vertices[mesh->indices[i]].normal;
        EXPECT_NEAR(normal.x, 1.0f, 1e-5f);
        EXPECT_NEAR(glm::length(normal), 1.0f, 1e-5f);
    }
}

struct BadObj {
    const char* name;
    const char* text;
    const char* expected;  // in the error line, after the file name
};

void PrintTo(const BadObj& c, std::ostream* out) {
    *out << c.name;
}

class BadObjFiles : public testing::TestWithParam<BadObj> {};

TEST_P(BadObjFiles, AreRefusedWithTheLineAndReason) {
    testing_support::LogCapture log;
    EXPECT_FALSE(ObjLoader::Parse(GetParam().text, "bad.obj").has_value());
    log.ExpectError(GetParam().expected);
}

// The number after the file name is the line of the fault, counted from 1. With three positions
// read, face index 4 is just past the end, and 0 is refused because OBJ counts from 1. The last
// two cases expect no line number, since a text without faces is a fault of the whole file; bytes
// that are not OBJ at all end with the same message.
INSTANTIATE_TEST_SUITE_P(
    Render, BadObjFiles,
    testing::Values(BadObj{"NotANumber", "v 0 0 0\nv 1 x 0\n", "bad.obj:2: expected 3 finite numbers"},
                    BadObj{"NotFinite", "v 0 nan 0\n", "bad.obj:1: expected 3 finite numbers"},
                    BadObj{"IndexPastTheEnd", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 4\n",
                           "bad.obj:4: face index 4"},
                    BadObj{"IndexZero", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 0 1 2\n", "bad.obj:4: face index 0"},
                    BadObj{"MissingNormal", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1//1 2//1 3//1\n", "face index 1"},
                    BadObj{"TwoCorners", "v 0 0 0\nv 1 0 0\nf 1 2\n", "bad.obj:3: a face needs at least 3"},
                    BadObj{"NoFaces", "v 0 0 0\n", "OBJ bad.obj: no faces"},
                    BadObj{"Binary", "\x89PNG\r\n\x1a\n", "OBJ bad.obj: no faces"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ObjLoader, AMissingFileIsLoggedWithItsPath) {
    testing_support::LogCapture log;
    // Here the error carries the full path instead of the short name that the parsing tests pass
    // in.
    EXPECT_FALSE(ObjLoader::LoadFile("/nonexistent/ricochet/model.obj").has_value());
    log.ExpectError("/nonexistent/ricochet/model.obj: cannot be read");
}

}  // namespace
