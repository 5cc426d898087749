#include <gtest/gtest.h>

#include <array>
#include <vector>

#include <glm/geometric.hpp>

#include "platform/render/LineRibbon.h"
#include "platform/render/SpriteQuad.h"

using platform::LineRibbon;
using platform::Sprite;
using platform::SpriteQuad;

namespace {

TEST(LineRibbon, IsAsWideAsAskedAndTurnedTowardsTheEye) {
    const std::array<glm::vec3, 2> points{glm::vec3(0, 0, 0), glm::vec3(10, 0, 0)};
    const glm::vec3 eye{5, 10, 0};
    std::vector<glm::vec3> edges;
    LineRibbon::Build(points, 0.2f, eye, edges);
    ASSERT_EQ(edges.size(), 4u);
    for (std::size_t i = 0; i < 4; i += 2) {
        const glm::vec3 across = edges[i] - edges[i + 1];
        EXPECT_NEAR(glm::length(across), 0.2f, 1e-5f);
        EXPECT_NEAR(glm::dot(across, points[1] - points[0]), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::dot(across, eye - points[i / 2]), 0.0f, 1e-4f);
    }
}

TEST(LineRibbon, KeepsItsWidthRoundABounceAndDropsRepeatedPoints) {
    // An aim line seen from above that bounces off a wall at a right angle.
    const std::array<glm::vec3, 4> points{glm::vec3(0, 0, 0), glm::vec3(4, 0, 0), glm::vec3(4, 0, 0),
                                          glm::vec3(4, 0, 4)};
    std::vector<glm::vec3> edges;
    LineRibbon::Build(points, 0.2f, {2, 20, 2}, edges);
    ASSERT_EQ(edges.size(), 6u);
    // The mitre at the corner reaches √2 × half the width, so both segments stay 0.2 wide.
    EXPECT_NEAR(glm::length(edges[2] - glm::vec3(4, 0, 0)), 0.1f * std::sqrt(2.0f), 1e-3f);
    EXPECT_NEAR(glm::length(edges[4] - edges[5]), 0.2f, 1e-3f);
}

TEST(LineRibbon, GivesNothingForFewerThanTwoDistinctPointsAndSurvivesALineAtTheEye) {
    std::vector<glm::vec3> edges;
    const std::array<glm::vec3, 2> same{glm::vec3(1, 1, 1), glm::vec3(1, 1, 1)};
    LineRibbon::Build(same, 0.2f, {0, 5, 0}, edges);
    EXPECT_TRUE(edges.empty());
    const std::array<glm::vec3, 2> towardsEye{glm::vec3(0, 0, 0), glm::vec3(0, 1, 0)};
    LineRibbon::Build(towardsEye, 0.2f, {0, 5, 0}, edges);
    ASSERT_EQ(edges.size(), 4u);
    EXPECT_NEAR(glm::length(edges[0] - edges[1]), 0.2f, 1e-5f);
}

TEST(SpriteQuad, LiesFlatOnTheGroundWithItsTopAwayFromTheViewer) {
    Sprite ring;
    ring.centre = {3, 0.01f, 2};
    ring.size = {2, 1};
    ring.facing = glm::vec3(0, 1, 0);
    const auto corners = SpriteQuad::Corners(ring, {1, 0, 0}, {0, 1, 0});
    // A viewer stands behind it, looking along the left-handed world's forward (+z).
    EXPECT_EQ(corners[0], glm::vec3(2, 0.01f, 2.5f));  // top left: -x, +z
    EXPECT_EQ(corners[2], glm::vec3(4, 0.01f, 1.5f));  // bottom right
    for (const glm::vec3& c : corners) EXPECT_FLOAT_EQ(c.y, 0.01f);
}

TEST(SpriteQuad, FacesTheCameraAndTurnsCounterClockwise) {
    Sprite sprite;
    sprite.size = {2, 2};
    const glm::vec3 right{0, 0, -1}, up{0, 1, 0};
    const auto upright = SpriteQuad::Corners(sprite, right, up);
    EXPECT_EQ(upright[1], right + up);  // top right
    sprite.rotation = std::acos(0.0f);  // a quarter turn
    const auto turned = SpriteQuad::Corners(sprite, right, up);
    // The top-right corner swings round to the top left.
    EXPECT_NEAR(glm::length(turned[1] - (up - right)), 0.0f, 1e-5f);
}

}  // namespace
