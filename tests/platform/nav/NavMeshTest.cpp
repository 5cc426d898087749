/*
 * Builds navigation meshes straight from triangles and boxes, without an engine, and judges them
 * by their answers to path and nearest-point queries and by the log. Good levels must give paths
 * that keep clear of obstacles, while bad input is either skipped with a warning or ends the build
 * with no mesh and a logged reason. Each test creates its log capture before calling Build,
 * because the build's messages are part of what is checked.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "NavTestLevels.h"
#include "platform/nav/NavMesh.h"
#include "support/LogCapture.h"

namespace {

using platform::DefaultNavMeshSettings;
using platform::LogLevel;
using platform::NavMesh;
using platform::NavMeshBox;
using platform::NavMeshBuildInput;
using platform::NavMeshSettings;

// Serves as bad input and also as a fallback value: a comparison with NaN fails, so a missing
// point cannot pass for a good one.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// The distance the mesh should keep from obstacles. The tests below demand only half of it, which
// leaves room for the coarseness of the cells.
constexpr float kRadius = DefaultNavMeshSettings().agentRadius;

// Adds up the segments between neighbouring corners. A path with fewer than two corners has length
// 0.
float PathLength(const std::vector<glm::vec3>& corners) {
    float length = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

// The smallest clearance between the box and the path's segments, sampled every 5 cm.
float ClosestApproachToBox(const std::vector<glm::vec3>& corners) {
    // Stays at the largest float when there is no segment to sample, so callers must first check
    // that the path has corners, or an empty path would look perfectly clear.
    float closest = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < corners.size(); ++i) {
        // Rounds down and adds one, which keeps the spacing at or below 5 cm: 1.02 m gives 20 + 1
        // = 21 steps of about 4.9 cm. The added one also prevents a division by zero for two equal
        // corners.
        const int samples = static_cast<int>(glm::distance(corners[i - 1], corners[i]) / 0.05f) + 1;
        for (int s = 0; s <= samples; ++s) {
            const glm::vec3 point = glm::mix(corners[i - 1], corners[i], static_cast<float>(s) / samples);
            closest = std::min(closest, nav_test::DistanceOutsideBox(point));
        }
    }
    return closest;
}

TEST(NavMeshBuild, FloorWithBoxKeepsPathsClearOfTheBox) {
    testing_support::LogCapture log;
    const std::shared_ptr<NavMesh> mesh = NavMesh::Build(nav_test::FloorWithBox(), DefaultNavMeshSettings());

    ASSERT_NE(mesh, nullptr);
    EXPECT_GT(mesh->PolygonCount(), 0);
    EXPECT_TRUE(log.Contains("Navigation mesh built in", LogLevel::Info));
    EXPECT_TRUE(log.Contains(std::to_string(mesh->PolygonCount()) + " polygons", LogLevel::Info));

    const std::vector<glm::vec3> path = mesh->FindPath({-6.0f, 0.0f, 0.0f}, {6.0f, 0.0f, 0.0f});
    // A straight path has two corners, start and end. A third one means that the path bends around
    // something.
    ASSERT_GE(path.size(), 3u) << "the straight line runs through the box";
    EXPECT_LT(glm::distance(path.back(), glm::vec3{6.0f, 0.0f, 0.0f}), 0.05f);
    // The direct distance is 12 m, so a detour must be longer.
    EXPECT_GT(PathLength(path), 12.0f);
    EXPECT_GT(ClosestApproachToBox(path), kRadius * 0.5f);
}

TEST(NavMeshBuild, NearestPointOfABoxTopIsGroundBesideIt) {
    testing_support::LogCapture log;
    const std::shared_ptr<NavMesh> mesh = NavMesh::Build(nav_test::FloorWithBox(), DefaultNavMeshSettings());
    ASSERT_NE(mesh, nullptr);

    // The query starts 0.3 m above the floor and must come back at height 0. No result at all
    // turns into NaN and fails too.
    EXPECT_NEAR(mesh->NearestPoint({-6.0f, 0.3f, 3.0f}).value_or(glm::vec3{kNaN}).y, 0.0f, 1e-3f)
        << "the mesh lies on the ground, not a voxel above it";
    // This point lies on the box's top face, 0.5 m from its east side. The answer has to be on the
    // floor next to the box, not straight below or on the top.
    const std::optional<glm::vec3> beside = mesh->NearestPoint({0.5f, 2.0f, 0.0f});
    ASSERT_TRUE(beside.has_value());
    EXPECT_NEAR(beside->y, 0.0f, 1e-3f) << "no mesh on top of an obstacle";
    EXPECT_GT(nav_test::DistanceOutsideBox(*beside), kRadius * 0.5f);

    EXPECT_FALSE(mesh->NearestPoint({40.0f, 0.0f, 40.0f}).has_value());
    EXPECT_FALSE(mesh->NearestPoint({kNaN, 0.0f, 0.0f}).has_value());
    // A start off the mesh gives an empty path. An unreachable target is treated differently: the
    // next test expects a partial path there.
    EXPECT_TRUE(mesh->FindPath({40.0f, 0.0f, 40.0f}, {6.0f, 0.0f, 0.0f}).empty());
}

TEST(NavMeshBuild, UnreachableTargetEndsThePathAtTheClosestReachablePoint) {
    testing_support::LogCapture log;
    NavMeshBuildInput input = nav_test::Floor(20.0f);
    // A wall from edge to edge cuts the floor in two halves.
    input.obstacles.push_back({.center = {0.0f, 1.0f, 0.0f}, .halfExtents = {0.5f, 1.0f, 10.5f}});
    const std::shared_ptr<NavMesh> mesh = NavMesh::Build(input, DefaultNavMeshSettings());
    ASSERT_NE(mesh, nullptr);

    const std::vector<glm::vec3> path = mesh->FindPath({-6.0f, 0.0f, 0.0f}, {6.0f, 0.0f, 0.0f});
    ASSERT_FALSE(path.empty());
    // The wall's west face is at x = -0.5. The path has to stop on its own side, but close to the
    // wall rather than back at the start.
    EXPECT_LT(path.back().x, -0.5f);
    EXPECT_GT(path.back().x, -2.0f);
}

// One row of the table of failing builds. The reason is the text that follows the common prefix of
// the logged error.
struct FailedBuild {
    std::string name;
    NavMeshBuildInput input;
    NavMeshSettings settings;
    std::string reason;
};

// ctest lists a case by its name, not by the bytes of the record.
void PrintTo(const FailedBuild& c, std::ostream* out) {
    *out << c.name;
}

// An upright rectangle, 10 m wide and 5 m high. Its triangles are valid, so the build gets past
// the input check and fails only because the ground is too steep.
NavMeshBuildInput SteepWall() {
    NavMeshBuildInput input;
    input.vertices = {{0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, {10.0f, 5.0f, 0.0f}, {0.0f, 5.0f, 0.0f}};
    input.indices = {0, 1, 2, 0, 2, 3};
    return input;
}

// The floor reaches to ±5 and the box to ±6, so no strip of ground is left uncovered at the edges.
NavMeshBuildInput FloorUnderOneBigBox() {
    NavMeshBuildInput input = nav_test::Floor(10.0f);
    input.obstacles.push_back({.center = {0.0f, 1.0f, 0.0f}, .halfExtents = {6.0f, 1.0f, 6.0f}});
    return input;
}

// Only the heights are spoilt, while x, z and the indices stay valid. One bad coordinate must be
// enough to rule out a vertex.
NavMeshBuildInput FloorOfNaN() {
    NavMeshBuildInput input = nav_test::Floor(10.0f);
    for (glm::vec3& v : input.vertices) v.y = kNaN;
    return input;
}

// Changes one value of otherwise valid settings, so that a refusal can only come from the cell
// size.
NavMeshSettings WithCellSize(float cellSize) {
    NavMeshSettings settings = DefaultNavMeshSettings();
    settings.cellSize = cellSize;
    return settings;
}

class NavMeshFailedBuild : public testing::TestWithParam<FailedBuild> {};

// Runs once for each row: no mesh, the stated reason as an error, and no success message beside
// it.
TEST_P(NavMeshFailedBuild, GivesNoMeshAndLogsWhy) {
    testing_support::LogCapture log;
    EXPECT_EQ(NavMesh::Build(GetParam().input, GetParam().settings), nullptr);
    log.ExpectError("Navigation mesh not built: " + GetParam().reason);
    EXPECT_FALSE(log.Contains("Navigation mesh built in"));
}

// The rows fail at different stages: unusable triangles, nothing left to walk on, invalid
// settings, and a grid that is too large. In the last row 2000 m in 6669 cells means cells of
// about 0.3 m, so a change of the default cell size changes the expected text. The function at the
// end names each case after its row.
INSTANTIATE_TEST_SUITE_P(
    Cases, NavMeshFailedBuild,
    testing::Values(
        FailedBuild{"EmptyInput", {}, DefaultNavMeshSettings(), "the input has no usable ground triangles"},
        FailedBuild{"OnlyNaNVertices", FloorOfNaN(), DefaultNavMeshSettings(),
                    "the input has no usable ground triangles"},
        FailedBuild{"OnlySteepGround", SteepWall(), DefaultNavMeshSettings(), "nothing is walkable"},
        FailedBuild{"GroundCoveredByAnObstacle", FloorUnderOneBigBox(), DefaultNavMeshSettings(),
                    "nothing is walkable"},
        FailedBuild{"ZeroedSettings", nav_test::Floor(10.0f), NavMeshSettings{}, "invalid settings"},
        FailedBuild{"NaNCellSize", nav_test::Floor(10.0f), WithCellSize(kNaN), "invalid settings"},
        FailedBuild{"TooManyCells", nav_test::Floor(2000.0f), DefaultNavMeshSettings(),
                    "the level needs 6669 x 6669 cells"}),
    [](const testing::TestParamInfo<FailedBuild>& info) { return info.param.name; });

TEST(NavMeshBuild, BadTrianglesAndObstaclesAreSkippedAndTheRestBuilt) {
    testing_support::LogCapture log;
    NavMeshBuildInput input = nav_test::Floor(20.0f);
    // The floor has vertices 0 to 3, so this one gets index 4, which the next triangle uses.
    input.vertices.push_back({kNaN, 0.0f, 0.0f});
    // The floor's own triangles are numbers 0 and 1, so this is triangle 2, the one the warning
    // must name as the first skipped.
    input.indices.insert(input.indices.end(), {0, 1, 4});   // a vertex that is not a number
    input.indices.insert(input.indices.end(), {0, 1, 99});  // an index past the vertices
    input.indices.insert(input.indices.end(), {0, 1});      // not a whole triangle
    // Three faults, one for each obstacle: no thickness in x, a centre that is not a number, and a
    // quaternion of length zero, which describes no rotation.
    input.obstacles.push_back({.center = {0.0f, 1.0f, 0.0f}, .halfExtents = {0.0f, 1.0f, 2.0f}});
    input.obstacles.push_back({.center = {0.0f, kNaN, 0.0f}, .halfExtents = {1.0f, 1.0f, 1.0f}});
    input.obstacles.push_back(
        {.center = {0.0f, 1.0f, 0.0f}, .halfExtents = {1.0f, 1.0f, 1.0f}, .rotation = glm::quat(0, 0, 0, 0)});

    const std::shared_ptr<NavMesh> mesh = NavMesh::Build(input, DefaultNavMeshSettings());

    ASSERT_NE(mesh, nullptr);
    EXPECT_TRUE(log.Contains("skipped 2 triangles", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("(first: triangle 2)", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("ignored 2 trailing indices", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("skipped obstacle 0 at (0.00, 1.00, 0.00)", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("skipped obstacle 1", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("skipped obstacle 2", LogLevel::Warning));
    // All three obstacles are centred on the straight line between these points, so keeping a
    // usable one would bend the path.
    EXPECT_EQ(mesh->FindPath({-6.0f, 0.0f, 0.0f}, {6.0f, 0.0f, 0.0f}).size(), 2u)
        << "no obstacle was kept, so the way is straight";
}

TEST(NavMeshBuild, RotatedObstacleBlocksItsOwnFootprint) {
    testing_support::LogCapture log;
    NavMeshBuildInput input = nav_test::Floor(20.0f);
    // A long wall turned 90° about y runs along x instead of z.
    input.obstacles.push_back({.center = {0.0f, 1.0f, 0.0f},
                               .halfExtents = {0.3f, 1.0f, 4.0f},
                               .rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3{0, 1, 0})});
    const std::shared_ptr<NavMesh> mesh = NavMesh::Build(input, DefaultNavMeshSettings());
    ASSERT_NE(mesh, nullptr);

    // Unturned, the wall would reach from z = -4 to 4 and cut this line at x = 0. Turned, it
    // covers only z -0.3 to 0.3 and leaves the line free.
    EXPECT_EQ(mesh->FindPath({-3.0f, 0.0f, 2.0f}, {3.0f, 0.0f, 2.0f}).size(), 2u)
        << "clear of the turned wall";
    EXPECT_GE(mesh->FindPath({0.0f, 0.0f, -3.0f}, {0.0f, 0.0f, 3.0f}).size(), 3u) << "across the turned wall";
}

// The shooter's biggest level: 100 × 100 m with 200 boxes in rows, some turned.
NavMeshBuildInput LargeLevel() {
    NavMeshBuildInput input = nav_test::Floor(100.0f);
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 20; ++column) {
            // The yaw goes through 0, 20, 40 and 60 degrees. A row has 20 boxes, a multiple of 4,
            // so each row repeats the same pattern.
            const float yaw = glm::radians(static_cast<float>((row * 20 + column) % 4) * 20.0f);
            // The centres run from -47.5 to 47.5 in x and from -45 to 45 in z, which keeps them
            // all on the floor of ±50.
            input.obstacles.push_back({.center = {-47.5f + column * 5.0f, 1.0f, -45.0f + row * 10.0f},
                                       .halfExtents = {1.0f, 1.0f, 1.5f},
                                       .rotation = glm::angleAxis(yaw, glm::vec3{0, 1, 0})});
        }
    }
    return input;
}

TEST(NavMeshBuild, LargeLevelBuildsAndIsCrossedCornerToCorner) {
    testing_support::LogCapture log;
    const std::shared_ptr<NavMesh> mesh = NavMesh::Build(LargeLevel(), DefaultNavMeshSettings());
    ASSERT_NE(mesh, nullptr);

    const glm::vec3 far{48.0f, 0.0f, 48.0f};
    const std::vector<glm::vec3> path = mesh->FindPath({-48.0f, 0.0f, -48.0f}, far);
    ASSERT_FALSE(path.empty());
    // Ending at the target itself rules out a partial path that gave up halfway.
    EXPECT_LT(glm::distance(path.back(), far), 0.05f);
}

}  // namespace
