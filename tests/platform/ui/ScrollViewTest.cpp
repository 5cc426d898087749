/*
 * Drives a scroll view with simulated touches and checks where its content ends up, which buttons
 * are pressed and what is drawn. A test loads the scene with a movement type, drags from a row's
 * centre while frames step, and reads the content's top edge. That edge falls as the content
 * scrolls up: 210 at the start, 210 - 700 = -490 at the end. Stepping on after the finger lifts
 * shows inertia and spring-back.
 */
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include <string>

#include "UiFixture.h"
#include "platform/time/Time.h"
#include "platform/ui/ScrollRect.h"

using namespace platform;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

/// A 400 × 300 scroll view at (440, 210) on the screen whose viewport cuts off a column of ten
/// 100-high buttons, "Row0" to "Row9": the content is 1000 high, so it scrolls by up to 700. A full-screen
/// "Back" button lies beneath everything.
class ScrollView : public UiFixture {
protected:
    // `movement` goes into the JSON as it is. The content has no height of its own: the fitter
    // takes it from the ten rows, 10 x 100, and the top pivot makes it grow downwards.
    void Load(const std::string& movement) {
        std::string rows;
        for (int i = 0; i < 10; ++i) {
            const std::string id = "Row" + std::to_string(i);
            rows += ", " + Widget(id, "Content", {0, 0}, {400, 100}, ButtonParts(id));
        }
        // "Back" is the canvas's first child, so the scroll view, which comes later, lies over it.
        LoadObjects(PixelCanvas() + R"(, {"id": "Back", "parent": "Canvas", "components": [
              {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},)" +
                    ButtonParts("Back") + "]}, " +
                    Widget("Scroll", "Canvas", {0, 0}, {400, 300},
                           R"({"type": "Image"}, {"type": "ScrollRect", "fields": {"content": "Content",
                              "viewport": "Viewport", "movementType": ")" +
                               movement + R"("}})") +
                    R"(, {"id": "Viewport", "parent": "Scroll", "components": [
              {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
              {"type": "RectMask"}]},
            {"id": "Content", "parent": "Viewport", "components": [
              {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                   "sizeDelta": [0, 0]}},
              {"type": "VerticalLayoutGroup"},
              {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}]})" +
                    rows);
        EXPECT_FALSE(log.Contains("", LogLevel::Warning));
    }

    /// The content's top edge in screen pixels from the top: 210 at rest at the start.
    float ContentTop() { return RectTransform::ScreenRectOf(Object("Content")).y; }
    ScrollRect& scroll() { return Get<ScrollRect>("Scroll"); }

    /// Presses at `from` and moves the finger `up` pixels in `steps` frames, then lifts it.
    void Drag(glm::vec2 from, float up, int steps = 5) {
        // Touches count y up from the bottom, so a positive `up` scrolls towards the later rows.
        ui.PointerDown(from);
        for (int i = 1; i <= steps; ++i) {
            // Each point is worked out from the start, so rounding doesn't add up. With 250 over 5
            // steps the finger moves 50 pixels a frame.
            ui.PointerMove(from + glm::vec2(0, up * static_cast<float>(i) / static_cast<float>(steps)));
            Step();
        }
        // Lifted where the last move ended and without another frame, so callers see the content
        // before any glide.
        ui.PointerUp(from + glm::vec2(0, up));
    }
};

TEST_F(ScrollView, ADragOnAButtonScrollsTheListInsteadOfPressingIt) {
    Load("Clamped");
    Tap(At("Row1"));
    EXPECT_THAT(probe().hits, ElementsAre("Row1")) << "a tap still presses the row";
    // Cleared so that the next check sees only what the drag causes.
    probe().hits.clear();

    Drag(At("Row1"), 250);
    EXPECT_FLOAT_EQ(ContentTop(), 210 - 250) << "the content follows the finger";
    EXPECT_THAT(probe().hits, IsEmpty()) << "the drag took the press from the button";
    // 1 is the top and 0 the bottom, so 250 of 700 pixels scrolled gives about 0.643.
    EXPECT_NEAR(scroll().verticalNormalizedPosition(), 1 - 250.0f / 700.0f, 1e-4f);
}

TEST_F(ScrollView, RowsOutsideTheViewportAreNeitherDrawnThereNorTouched) {
    Load("Clamped");
    Drag(At("Row1"), 250);
    // Row 0 now lies above the viewport, over the full-screen button.
    const glm::vec2 aboveViewport = At("Row0", {0.5f, 0.5f});
    ASSERT_LT(RectTransform::ScreenRectOf(Object("Row0")).Max().y, 210.0f);
    EXPECT_EQ(ui.Raycast(aboveViewport), &Object("Back")) << "the masked row does not hide what lies beneath";
    Tap(aboveViewport);
    EXPECT_THAT(probe().hits, ElementsAre("Back"));
    EXPECT_EQ(ui.Raycast(At("Row3")), &Object("Row3")) << "a row inside the viewport still takes touches";

    const Rect viewport = RectTransform::ScreenRectOf(Object("Viewport"));
    // Frame() is evaluated before the argument, so the rect is read after the step, when the
    // content may have glided on. Reading it earlier could miss the draw, as At() needs an exact
    // match.
    const auto row = Frame().At(RectTransform::ScreenRectOf(Object("Row3")));
    // front() on an empty vector is undefined, so the test has to stop here if nothing matched.
    ASSERT_FALSE(row.empty());
    ASSERT_TRUE(row.front().clip.has_value()) << "rows draw cut to the viewport";
    EXPECT_EQ(*row.front().clip, viewport);
    const auto scrollView = Frame().At(RectTransform::ScreenRectOf(Object("Scroll")));
    ASSERT_FALSE(scrollView.empty());
    EXPECT_FALSE(scrollView.front().clip.has_value()) << "the scroll view's own image is not cut";
}

TEST_F(ScrollView, ClampedContentStopsAtBothEnds) {
    Load("Clamped");
    Drag(At("Row1"), -120);
    EXPECT_FLOAT_EQ(ContentTop(), 210) << "nothing above the first row";
    // At() is asked again for the row's present place. The finger travels far beyond the 700
    // pixels available, and the content stops at -490, where its bottom is -490 + 1000 = 510, the
    // viewport's own.
    Drag(At("Row1"), 2000);
    EXPECT_FLOAT_EQ(ContentTop(), 210 - 700) << "the last row's bottom stays on the viewport's";
    // Speed left over from the drag must not push the content past the end.
    StepSeconds(1);
    EXPECT_FLOAT_EQ(ContentTop(), 210 - 700);
    EXPECT_FLOAT_EQ(scroll().verticalNormalizedPosition(), 0);
}

TEST_F(ScrollView, ElasticContentStretchesPastAnEndAndSpringsBackInRealTime) {
    Load("Elastic");
    // Set before the drag, so both the stretch and the spring-back run with scaled time standing
    // still.
    Time::SetTimeScale(0.0f);  // a paused game still scrolls
    Drag(At("Row1"), -120);
    const float stretched = ContentTop() - 210;
    EXPECT_GT(stretched, 0.0f);
    EXPECT_LT(stretched, 120.0f) << "the stretch gives less than the finger travelled";
    StepSeconds(1);
    EXPECT_FLOAT_EQ(ContentTop(), 210) << "back at the start";
    // An exact zero: the spring has to finish, not just creep ever closer.
    EXPECT_EQ(scroll().velocity(), glm::vec2(0.0f));
}

TEST_F(ScrollView, ALetGoFlingGlidesOnAndComesToRest) {
    Load("Clamped");
    Drag(At("Row2"), 200, 4);  // 50 pixels a frame: 3000 pixels a second
    // The content is at 210 - 200 = 10 here, which leaves 500 pixels to glide before the end.
    const float released = ContentTop();
    Step(10);
    EXPECT_LT(ContentTop(), released) << "inertia carries the content on";
    StepSeconds(5);
    EXPECT_EQ(scroll().velocity(), glm::vec2(0.0f));
    EXPECT_GE(ContentTop(), 210 - 700) << "and never past the end";
}

TEST_F(ScrollView, NormalizedPositionsPutTheContentAtEitherEnd) {
    Load("Elastic");
    // The setter acts at once; no frame is stepped before the position is read.
    scroll().SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(ContentTop(), 210 - 700);
    scroll().SetVerticalNormalizedPosition(0.5f);
    // The top edge is 210 - (1 - p) x 700, which gives -140 for 0.5.
    EXPECT_FLOAT_EQ(ContentTop(), 210 - 350);
    EXPECT_FLOAT_EQ(scroll().verticalNormalizedPosition(), 0.5f);
    // Values beyond 1 count as 1 even with elastic movement; only a drag stretches the content.
    scroll().SetVerticalNormalizedPosition(7);
    EXPECT_FLOAT_EQ(ContentTop(), 210) << "clamped to the top";
}

}  // namespace
