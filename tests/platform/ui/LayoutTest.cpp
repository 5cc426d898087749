/*
 * Checks how anchors, pivots and canvas scale turn into screen rects, and how transforms and rects
 * stay in step. The first tests change fields or the screen size and read the rects back at once.
 * The later ones move or reparent a transform, check the rect immediately, then step a frame and
 * check that the move has ended up in anchoredPosition without being applied twice. Two y
 * directions are in play: anchors, anchored positions and world positions count up from the
 * bottom, screen rects count down from the top.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "platform/ui/Canvas.h"

using namespace platform;

namespace {

using Layout = UiFixture;

// The rect's size is the anchor span plus sizeDelta. Its pivot lies at anchoredPosition from the
// anchors, which for these cases are either a point or a span with the pivot at its middle.
struct AnchorCase {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect at1280;  ///< on the headless 1280 × 720 screen
    Rect at1600;  ///< after a resize to 1600 × 720, the canvas matching the height
};

// The bottom bar, traced at 1280: its width is 1280 - 100 = 1180 and its height 0 + 80, as its
// anchors span no height. The pivot is the middle of its lower edge, 10 above the bottom, so the
// top edge is 90 up, at y = 720 - 90 = 630, and x is 640 - 590 = 50. At 1600 only the width grows,
// to 1500.
const AnchorCase kAnchorCases[] = {
    {"centred, fixed size",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {200, 100},
     {540, 310, 200, 100},
     {700, 310, 200, 100}},
    {"top right corner",
     {1, 1},
     {1, 1},
     {1, 1},
     {-10, -20},
     {100, 50},
     {1170, 20, 100, 50},
     {1490, 20, 100, 50}},
    {"bottom left corner, centred pivot",
     {0, 0},
     {0, 0},
     {0.5f, 0.5f},
     {60, 40},
     {100, 60},
     {10, 650, 100, 60},
     {10, 650, 100, 60}},
    {"stretched with insets",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {-40, -20},
     {20, 10, 1240, 700},
     {20, 10, 1560, 700}},
    {"bar along the bottom",
     {0, 0},
     {1, 0},
     {0.5f, 0},
     {0, 10},
     {-100, 80},
     {50, 630, 1180, 80},
     {50, 630, 1500, 80}},
    {"top left pivot at the centre",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 1},
     {0, 0},
     {200, 100},
     {640, 360, 200, 100},
     {800, 360, 200, 100}},
};

TEST_F(Layout, AnchorsAndPivotsPlaceRectsAndFollowAResize) {
    // Matching the height keeps the scale at 720 / 720 = 1 on both screens, so the wider one adds
    // canvas units instead of enlarging the box.
    LoadObjects(PixelCanvas("Canvas", R"("matchWidthOrHeight": 1)") + R"(, {"id": "Box", "parent": "Canvas",
        "components": [{"type": "RectTransform"}]})");
    auto& box = Get<RectTransform>("Box");
    for (const AnchorCase& c : kAnchorCases) {
        box.anchorMin = c.anchorMin;
        box.anchorMax = c.anchorMax;
        box.pivot = c.pivot;
        box.anchoredPosition = c.anchoredPosition;
        box.sizeDelta = c.sizeDelta;
        // Sets the size back as well, since the case before left the screen at 1600 wide.
        engine().SetScreenSize(1280, 720);
        ExpectRect(box.screenRect(), c.at1280, std::string(c.name) + " at 1280 x 720");
        engine().SetScreenSize(1600, 720);
        ExpectRect(box.screenRect(), c.at1600, std::string(c.name) + " at 1600 x 720");
    }
}

struct ScaleCase {
    glm::vec2 screen;
    float match;
    // The screen's width or height over the reference's, blended by `match`. For 720 x 1280 the
    // two are 720 / 1920 = 0.375 and 1280 / 1080 = 1.185; at 0.5 the result is the square root of
    // their product, 0.667, not their average of 0.78.
    float scale;
};

TEST_F(Layout, TheCanvasScalesFromItsReferenceResolutionMatchingWidthHeightOrBetween) {
    LoadObjects(
        R"({"id": "Canvas", "components": [{"type": "Canvas", "fields": {"referenceResolution": [1920, 1080]}}]},
        {"id": "Panel", "parent": "Canvas", "components": [{"type": "RectTransform", "fields": {
            "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "anchoredPosition": [30, -60], "sizeDelta": [300, 150]}}]},
        {"id": "Inset", "parent": "Panel", "components": [{"type": "RectTransform", "fields": {
            "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -20]}}]})");
    auto& canvas = Get<Canvas>("Canvas");
    const ScaleCase cases[] =
        {
            {{1280, 720}, 0.0f, 2.0f / 3.0f}, {{1280, 720}, 1.0f, 2.0f / 3.0f},
            {{720, 1280}, 0.0f, 0.375f},      {{720, 1280}, 1.0f, 1280.0f / 1080.0f},
            {{720, 1280}, 0.5f, 2.0f / 3.0f},  // the geometric mean of the two
        };
    for (const ScaleCase& c : cases) {
        const std::string what = std::to_string(c.screen.x) + " x " + std::to_string(c.screen.y) +
                                 ", match " + std::to_string(c.match);
        // Set before the rects are read, as they depend on it as well as on the screen size.
        canvas.matchWidthOrHeight = c.match;
        engine().SetScreenSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
        EXPECT_NEAR(canvas.scaleFactor(c.screen), c.scale, 1e-4f) << what;
        const float s = c.scale;
        // At 0.375 the panel is (11.25, 22.5) and 112.5 x 56.25 pixels. The inset is 20 units
        // smaller each way around the same centre, so it starts 10 units further in, at (40, 70).
        ExpectRect(Get<RectTransform>("Panel").screenRect(), {30 * s, 60 * s, 300 * s, 150 * s}, what);
        ExpectRect(Get<RectTransform>("Inset").screenRect(), {40 * s, 70 * s, 280 * s, 130 * s}, what);
        // Canvas rects are in units, so they stay the same at every scale in the table.
        ExpectRect(Get<RectTransform>("Inset").canvasRect(), {40, 70, 280, 130}, what);
    }
    // A zero reference would otherwise mean dividing the screen size by zero.
    canvas.referenceResolution = {0, 0};
    EXPECT_FLOAT_EQ(canvas.scaleFactor({1280, 720}), 1.0f) << "a degenerate reference leaves pixels as units";
}

}  // namespace

namespace {

// Compares x and y only; z is left unchecked.
void ExpectVec(glm::vec3 actual, glm::vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

/// A 200 × 100 "Native" view at (100, 50) from the centre with an "Icon" in its top left corner.
std::string NativeView(const std::string& canvas) {
    return canvas + ", " + Widget("Native", "Canvas", {100, 50}, {200, 100}, R"({"type": "Image"})") +
           R"(, {"id": "Icon", "parent": "Native", "components": [{"type": "RectTransform", "fields": {
                 "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [20, 20]}}]})";
}

TEST_F(Layout, TransformsFollowTheLayoutAndMovingThemMovesTheRect) {
    LoadObjects(NativeView(PixelCanvas()));
    Transform& native = Object("Native").transform();
    // World positions are the pivots' screen pixels from the bottom left.
    ExpectVec(native.position(), {740, 410}, "the view's centre");
    // The view's left edge is 740 - 100 = 640 and its top 410 + 50 = 460 up. The icon's pivot is
    // its own top left corner, so its position is exactly that point.
    ExpectVec(Object("Icon").transform().position(), {640, 460}, "the icon at the view's top left");

    // The centre lands at (2, -1), one pixel below the screen. The rect therefore starts at x = 2
    // - 100 = -98 and y = 720 + 1 - 50 = 671.
    native.SetPosition({2, -1, 0});  // a house-ad view placed at a world position
    ExpectRect(RectTransform::ScreenRectOf(Object("Native")), {-98, 671, 200, 100}, "moved at once");
    ExpectRect(RectTransform::ScreenRectOf(Object("Icon")), {-98, 671, 20, 20}, "its child moves with it");
    Step();
    // With centre anchors at (640, 360), the new offset is 2 - 640 = -638 and -1 - 360 = -361.
    EXPECT_EQ(Get<RectTransform>("Native").anchoredPosition, glm::vec2(-638, -361)) << "the move is settled";
    ExpectVec(native.position(), {2, -1}, "and the position stays where it was put");
    ExpectVec(Object("Icon").transform().position(), {-98, 49}, "the child's transform follows");
    ExpectRect(RectTransform::ScreenRectOf(Object("Native")), {-98, 671, 200, 100}, "nothing moves twice");
}

TEST_F(Layout, LocalMovesCountInCanvasUnits) {
    // Two pixels per canvas unit.
    LoadObjects(NativeView(
        R"({"id": "Canvas", "components": [{"type": "Canvas", "fields": {"referenceResolution": [640, 360]}}]})"));
    ExpectVec(Object("Native").transform().position(), {840, 460}, "the centre, 200 and 100 pixels off");
    Transform& icon = Object("Icon").transform();
    // A relative move, so it holds whatever origin local positions are counted from. The icon goes
    // from (640, 160) to (660, 170) on screen.
    icon.SetLocalPosition(icon.localPosition() + glm::vec3(10, -5, 0));
    ExpectRect(RectTransform::ScreenRectOf(Object("Icon")), {660, 170, 40, 40}, "20 pixels right, 10 down");
    Step();
    EXPECT_EQ(Get<RectTransform>("Icon").anchoredPosition, glm::vec2(10, -5));
}

TEST_F(Layout, AnObjectMovedUnderAnotherParentKeepingItsPlaceStaysWhereItShows) {
    // A tutorial lifts a button onto its own panel, and later puts it back.
    LoadObjects(NativeView(PixelCanvas()) + ", " + Widget("Panel", "Canvas", {-300, -200}, {300, 200}));
    Step();
    Transform& icon = Object("Icon").transform();
    // Kept as a copy, the yardstick for the rect under both parents.
    const Rect shown = RectTransform::ScreenRectOf(Object("Icon"));
    // The `true` asks to keep the world place. The icon's anchors stay at its parent's top left,
    // so its offset has to change to make up for the panel's different corner.
    icon.SetParent(&Object("Panel").transform(), true);
    ExpectRect(RectTransform::ScreenRectOf(Object("Icon")), shown, "at once, under the new parent");
    Step();
    ExpectRect(RectTransform::ScreenRectOf(Object("Icon")), shown, "once settled");
    EXPECT_EQ(Get<RectTransform>("Icon").anchoredPosition, glm::vec2(450, 200))
        << "from the panel's top left at (190, 260) up from the bottom left to the icon's at (640, 460)";
    icon.SetParent(&Object("Native").transform(), true);
    Step();
    ExpectRect(RectTransform::ScreenRectOf(Object("Icon")), shown, "and back");
    // Returning to the first parent restores the authored offset exactly, so the round trip leaves
    // no drift.
    EXPECT_EQ(Get<RectTransform>("Icon").anchoredPosition, glm::vec2(0, 0));
}

}  // namespace
