/*
 * Builds the triangles of partly filled rects and judges them by shape, not by vertex order or
 * count: the summed area, one point that must be covered, one that must not, and no vertex beyond
 * the rect. Each FillCase record runs through the same parametrised test, with Area and Covers
 * doing the measuring. A separate test pins the inputs that must give no triangles at all.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/render/FillGeometry.h"

using platform::FillGeometry;
using platform::FillMethod;
using platform::FillOrigin;
using platform::ImageFill;
using platform::Rect;

namespace {

// Offset from zero and not square, so a forgotten offset or a swap of width and height shows up.
// Its area is 200 * 80 = 16000.
const Rect kRect{100, 50, 200, 80};

// Sums half the absolute cross product of two edges per triangle, so winding does not matter.
// Overlapping triangles count twice, which lets the area check catch them too. The list must hold
// whole triangles, or the reads at i + 1 and i + 2 run past its end.
float Area(const std::vector<glm::vec2>& triangles) {
    float area = 0;
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const glm::vec2 u = triangles[i + 1] - triangles[i], v = triangles[i + 2] - triangles[i];
        area += std::abs(u.x * v.y - u.y * v.x) * 0.5f;
    }
    return area;
}

struct FillCase {
    const char* name;
    ImageFill fill;
    // Given apart from the fill amount because the two can differ. For the 0.99 radial case the
    // missing wedge is a triangle 100 wide and 100 * tan(3.6°) = 6.29 high, so about 315 of 16000
    // are missing and the share is 0.980, not 0.99.
    float share;        // of the rect's area
    glm::vec2 inside;   // a point the fill covers, relative to the rect (0…1)
    // A full fill leaves out nothing within the rect, so its case uses a point beyond it, (2, 2).
    glm::vec2 outside;  // a point it leaves out
};

// ctest lists a case by its name, not by the bytes of the record.
void PrintTo(const FillCase& c, std::ostream* out) {
    *out << c.name;
}

bool Covers(const std::vector<glm::vec2>& triangles, glm::vec2 relative) {
    // Maps the relative point to the rect's coordinates: (0.1, 0.5) becomes (100 + 20, 50 + 40) =
    // (120, 90).
    const glm::vec2 p = kRect.Min() + relative * glm::vec2(kRect.width, kRect.height);
    const auto side = [](glm::vec2 a, glm::vec2 b, glm::vec2 q) {
        return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
    };
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const float d1 = side(triangles[i], triangles[i + 1], p),
                    d2 = side(triangles[i + 1], triangles[i + 2], p),
                    d3 = side(triangles[i + 2], triangles[i], p);
        // The point is covered when it lies on the same side of all three edges; testing both
        // signs accepts either winding. Zero counts as covered, so an outside point must not sit
        // on the fill's edge.
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
    }
    return false;
}

// The record's name becomes part of the test's name, so names have to be unique and made of
// letters, digits or underscores, as GoogleTest demands.
class Fills : public testing::TestWithParam<FillCase> {};

TEST_P(Fills, CoverTheirShareFromTheirOrigin) {
    std::vector<glm::vec2> triangles;
    FillGeometry::Build(kRect, GetParam().fill, triangles);
    // The tolerance is one square unit of 16000, tight enough to tell 0.980 from 0.99, which are
    // about 155 units apart.
    EXPECT_NEAR(Area(triangles), GetParam().share * kRect.width * kRect.height, 1.0f);
    EXPECT_TRUE(Covers(triangles, GetParam().inside));
    EXPECT_FALSE(Covers(triangles, GetParam().outside));
    for (glm::vec2 p : triangles) {
        // The small margin allows for rounding in the computed vertices.
        EXPECT_TRUE(p.x >= kRect.x - 1e-3f && p.x <= kRect.x + kRect.width + 1e-3f);
        EXPECT_TRUE(p.y >= kRect.y - 1e-3f && p.y <= kRect.y + kRect.height + 1e-3f);
    }
}

// Screen y grows downwards: "bottom" is relative y near 1.
INSTANTIATE_TEST_SUITE_P(
    Render, Fills,
    testing::Values(
        FillCase{"HorizontalFromLeft",
                 {FillMethod::Horizontal, 0.3f, FillOrigin::Left},
                 0.3f,
                 {0.1f, 0.5f},
                 {0.5f, 0.5f}},
        FillCase{"HorizontalFromRight",
                 {FillMethod::Horizontal, 0.3f, FillOrigin::Right},
                 0.3f,
                 {0.9f, 0.5f},
                 {0.5f, 0.5f}},
        FillCase{"VerticalFromBottom",
                 {FillMethod::Vertical, 0.25f, FillOrigin::Bottom},
                 0.25f,
                 {0.5f, 0.9f},
                 {0.5f, 0.5f}},
        FillCase{"VerticalFromTop",
                 {FillMethod::Vertical, 0.25f, FillOrigin::Top},
                 0.25f,
                 {0.5f, 0.1f},
                 {0.5f, 0.5f}},
        FillCase{"HorizontalIgnoresAVerticalOrigin",
                 {FillMethod::Horizontal, 0.5f, FillOrigin::Top},
                 0.5f,
                 {0.1f, 0.5f},
                 {0.9f, 0.5f}},
        // Clockwise from the bottom, a quarter turn sweeps the bottom-left quadrant.
        FillCase{"RadialQuarterClockwiseFromBottom",
                 {FillMethod::Radial360, 0.25f, FillOrigin::Bottom, true},
                 0.25f,
                 {0.25f, 0.75f},
                 {0.75f, 0.75f}},
        FillCase{"RadialQuarterCounterClockwiseFromBottom",
                 {FillMethod::Radial360, 0.25f, FillOrigin::Bottom, false},
                 0.25f,
                 {0.75f, 0.75f},
                 {0.25f, 0.75f}},
        FillCase{"RadialHalfFromTop",
                 {FillMethod::Radial360, 0.5f, FillOrigin::Top, true},
                 0.5f,
                 {0.75f, 0.5f},
                 {0.25f, 0.5f}},
        FillCase{"RadialThreeQuartersFromLeft",
                 {FillMethod::Radial360, 0.75f, FillOrigin::Left, true},
                 0.75f,
                 {0.75f, 0.75f},
                 {0.25f, 0.75f}},
        // Radial shares follow the angle only on a square: here the missing 3.6° reach the right edge.
        FillCase{"RadialNearlyFull",
                 {FillMethod::Radial360, 0.99f, FillOrigin::Right, true},
                 1 - 0.5f * 100 * 100 * std::tan(0.01f * 2 * std::numbers::pi_v<float>) / (200 * 80),
                 {0.25f, 0.25f},
                 {0.99f, 0.49f}},
        FillCase{"OverFullIsFull",
                 {FillMethod::Radial360, 7.0f, FillOrigin::Right, true},
                 1.0f,
                 {0.99f, 0.49f},
                 {2.0f, 2.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FillGeometry, NothingShowsForAnEmptyFillOrRect) {
    // NaN needs its own case because each ordered comparison with it is false: a check such as
    // amount <= 0 would let it through.
    for (const float amount : {0.0f, -1.0f, NAN}) {
        std::vector<glm::vec2> triangles;
        FillGeometry::Build(kRect, {FillMethod::Radial360, amount, FillOrigin::Top, true}, triangles);
        EXPECT_TRUE(triangles.empty()) << amount;
    }
    std::vector<glm::vec2> triangles;
    // A rect of zero width has no area, whatever its height of 10 and the default fill say.
    FillGeometry::Build({0, 0, 0, 10}, {}, triangles);
    EXPECT_TRUE(triangles.empty());
}

}  // namespace
