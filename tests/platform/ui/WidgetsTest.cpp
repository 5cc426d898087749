/*
 * Checks sliders, toggles, drag controls and back keys, from the scene data that sets them up to
 * the calls they make. Pointer calls or ui.Click drive the widgets, whose authored events reach
 * the Probe object's Recorder: slider values, toggle flags and back key names each land in a list
 * of their own. Comparing those lists in full proves both what was reported and that nothing else
 * was. Listeners added in code are checked beside the authored calls, and the rects and anchors of
 * the moving parts show that the picture follows the value.
 */
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include "UiFixture.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

using namespace platform;
using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::IsEmpty;

namespace {

constexpr const char* kStretch =
    R"({"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}})";

// Unlike Widget, this adds no RectTransform of its own, so the caller passes one among the
// components where the rect matters.
std::string Child(const std::string& id, const std::string& parent, const std::string& components) {
    return R"({"id": ")" + id + R"(", "parent": ")" + parent + R"(", "components": [)" + components + "]}";
}

/// A 400 × 40 "Volume" slider from 0 to 10 reporting to the probe, with a fill and a handle; a "Sound"
/// toggle with its "Tick"; a "Reset" button whose authored calls set both.
class Widgets : public UiFixture {
protected:
    // FillArea and HandleArea cover exactly the slider's rect, so an anchor fraction on Fill or
    // Handle is a fraction of the slider's 400 pixels. Both start with their anchors at the left
    // edge, and the slider moves these to show its value. The slider and the toggle name their
    // parts before those are listed, and Reset names its targets by id as well. Tick has
    // raycastTarget off, so a tap on the toggle lands on the toggle's own image.
    Widgets() {
        LoadObjects(
            PixelCanvas() + "," +
            Widget(
                "Volume", "Canvas", {0, 0}, {400, 40},
                R"({"type": "Image"}, {"type": "Slider", "fields": {"fillRect": "Fill", "handleRect": "Handle",
                               "minValue": 0, "maxValue": 10, "value": 2, "onValueChanged": [
                               {"target": "Probe", "component": "Recorder", "operation": "Value"}]}})") +
            "," + Child("FillArea", "Volume", kStretch) + "," +
            Child("Fill", "FillArea", R"({"type": "RectTransform", "fields": {"anchorMin": [0, 0],
                        "anchorMax": [0, 1], "sizeDelta": [0, 0]}}, {"type": "Image"})") +
            "," + Child("HandleArea", "Volume", kStretch) + "," +
            Child("Handle", "HandleArea", R"({"type": "RectTransform", "fields": {"anchorMin": [0, 0],
                        "anchorMax": [0, 1], "sizeDelta": [20, 0]}}, {"type": "Image"})") +
            "," +
            Widget("Sound", "Canvas", {0, 200}, {60, 60},
                   R"({"type": "Image"}, {"type": "Toggle", "fields": {"isOn": false, "checkmark": "Tick",
                               "onValueChanged": [{"target": "Probe", "component": "Recorder", "operation": "Flag"}]}})") +
            "," + Child("Tick", "Sound", R"({"type": "Image", "fields": {"raycastTarget": false}})") + "," +
            Widget("Reset", "Canvas", {0, -200}, {100, 50},
                   R"({"type": "Image"}, {"type": "Button", "fields": {"onClick": [
                               {"target": "Volume", "component": "Slider", "operation": "SetValue", "argument": 7.5},
                               {"target": "Sound", "component": "Toggle", "operation": "SetIsOn", "argument": true}]}})"));
        EXPECT_FALSE(log.Contains("", LogLevel::Error));
    }

    Slider& volume() { return Get<Slider>("Volume"); }
    Toggle& sound() { return Get<Toggle>("Sound"); }
    Rect RectOf(const std::string& name) { return RectTransform::ScreenRectOf(Object(name)); }
};

TEST_F(Widgets, ASliderKeepsItsValueInRangeReportsOnlyChangesAndMovesItsFillAndHandle) {
    EXPECT_FLOAT_EQ(volume().value(), 2.0f);
    EXPECT_THAT(probe().values, IsEmpty()) << "the authored value is no change";
    // A value of 2 in the range 0 to 10 is a fifth of 400 pixels. The handle is 20 wide, so its
    // centre lies 10 to the right of its left edge.
    EXPECT_FLOAT_EQ(RectOf("Fill").width, 80.0f);
    EXPECT_FLOAT_EQ(RectOf("Handle").x + 10.0f, RectOf("Volume").x + 80.0f)
        << "the handle is centred on the value";

    std::vector<float> heard;
    volume().onValueChanged.AddListener([&heard](float value) { heard.push_back(value); });
    // Of the six changes that follow, four are reported: 15 is clamped to 10, the repeated 10 is
    // no change, -3 becomes 0, the 5 is set silently, 3.4 rounds to 3 because of wholeNumbers, and
    // narrowing the range to 0 to 2 pulls the 3 down to 2.
    volume().SetValue(15.0f);
    volume().SetValue(10.0f);
    volume().SetValue(-3.0f);
    volume().SetValueWithoutNotify(5.0f);
    volume().wholeNumbers = true;
    volume().SetValue(3.4f);
    volume().SetRange(0.0f, 2.0f);
    EXPECT_THAT(probe().values, ElementsAre(10.0f, 0.0f, 3.0f, 2.0f));
    EXPECT_EQ(heard, probe().values) << "code listeners hear the same values";
    // The value 2 is now the top of its range, so the fill takes the full width.
    EXPECT_FLOAT_EQ(RectOf("Fill").width, 400.0f);
}

struct DragCase {
    SliderDirection direction;
    glm::vec2 pressAt;  ///< fraction of the slider's rect, from the top left
    float normalized;
    glm::vec2 fillAnchorsAlongAxis;
};

TEST_F(Widgets, PressingAndDraggingASliderSetsItsValueInItsDirection) {
    // The press point counts y from the top, while anchors count it from the bottom. Pressing a
    // quarter of the way down is therefore 0.75 for BottomToTop, with the fill from 0 to 0.75, and
    // 0.25 for TopToBottom, with the fill hanging from the top between 0.75 and 1.
    const DragCase cases[] = {
        {SliderDirection::LeftToRight, {0.25f, 0.5f}, 0.25f, {0.0f, 0.25f}},
        {SliderDirection::RightToLeft, {0.25f, 0.5f}, 0.75f, {0.25f, 1.0f}},
        {SliderDirection::BottomToTop, {0.5f, 0.25f}, 0.75f, {0.0f, 0.75f}},
        {SliderDirection::TopToBottom, {0.5f, 0.25f}, 0.25f, {0.75f, 1.0f}},
    };
    for (const DragCase& c : cases) {
        const std::string what = EnumName(c.direction);
        volume().direction = c.direction;
        ui.PointerDown(At("Volume", c.pressAt));
        EXPECT_NEAR(volume().normalizedValue(), c.normalized, 1e-4f) << what;
        // Index into the glm vectors: 0 is x for the horizontal directions, 1 is y for the
        // vertical ones.
        const int axis =
            c.direction == SliderDirection::LeftToRight || c.direction == SliderDirection::RightToLeft ? 0
                                                                                                       : 1;
        const auto& fill = Get<RectTransform>("Fill");
        EXPECT_NEAR(fill.anchorMin[axis], c.fillAnchorsAlongAxis[0], 1e-4f) << what;
        EXPECT_NEAR(fill.anchorMax[axis], c.fillAnchorsAlongAxis[1], 1e-4f) << what;
        // Far past the left and bottom edges at once, so one point serves all four directions: the
        // value ends at 0 for LeftToRight and BottomToTop, and at 10 for the other two.
        ui.PointerMove(At("Volume", {-3.0f, 4.0f}));
        EXPECT_TRUE(volume().value() == 0.0f || volume().value() == 10.0f)
            << what << ": clamped past the end";
        ui.PointerUp(At("Volume", {-3.0f, 4.0f}));
    }

    // The loop leaves the slider at TopToBottom. Without the reset, these sideways drags would not
    // move the value even if the slider did react.
    volume().direction = SliderDirection::LeftToRight;
    volume().SetValue(5.0f);
    volume().interactable = false;
    ui.PointerDown(At("Volume", {0.9f, 0.5f}));
    ui.PointerMove(At("Volume", {0.1f, 0.5f}));
    EXPECT_FLOAT_EQ(volume().value(), 5.0f) << "a non-interactable slider ignores drags";
}

TEST_F(Widgets, AToggleFlipsOnClickShowsItsCheckmarkWhileOnAndReportsTheNewState) {
    // Reached through the toggle's own reference, because Tick starts inactive and Object finds
    // only active objects.
    GameObject& tick = *sound().checkmark;
    EXPECT_FALSE(tick.activeSelf()) << "authored off";
    std::vector<bool> heard;
    sound().onValueChanged.AddListener([&heard](bool on) { heard.push_back(on); });
    EXPECT_TRUE(ui.Click(Object("Sound")));
    EXPECT_TRUE(sound().isOn());
    EXPECT_TRUE(tick.activeSelf());
    ui.Click(Object("Sound"));
    EXPECT_FALSE(tick.activeSelf());
    // The silent setter still shows the checkmark but reports nothing, and SetIsOn(true) after it
    // is no change. Only the two clicks are heard.
    sound().SetIsOnWithoutNotify(true);
    sound().SetIsOn(true);
    EXPECT_TRUE(tick.activeSelf());
    EXPECT_THAT(probe().flags, ElementsAre(true, false));
    EXPECT_EQ(heard, probe().flags);
}

TEST_F(Widgets, AuthoredCallsCanSetSlidersAndToggles) {
    EXPECT_TRUE(ui.Click(Object("Reset")));
    EXPECT_FLOAT_EQ(volume().value(), 7.5f);
    EXPECT_TRUE(sound().isOn());
    EXPECT_THAT(probe().values, ElementsAre(7.5f)) << "the change is reported like the player's";
    EXPECT_THAT(probe().flags, ElementsAre(true));
}

class Dragging : public UiFixture {
protected:
    Dragging() {
        // 1920 × 1080 units on the 1280 × 720 screen: 100 units are 66.67 pixels.
        LoadObjects(
            R"({"id": "Canvas", "components": [{"type": "Canvas"}]},)" +
            Widget(
                "Pad", "Canvas", {0, 0}, {600, 300},
                R"({"type": "Image"}, {"type": "DragControl", "fields": {"axisName": "Horizontal", "dragRange": 100}})"));
    }
    float axis() { return engine().Service<InputSystem>().GetAxis("Horizontal"); }
};

TEST_F(Dragging, ADragAcrossTheControlFeedsItsAxisAndLiftingReturnsItToZero) {
    const glm::vec2 start = At("Pad");
    ui.PointerDown(start);
    // The 50 pixels across are 75 canvas units, and 75 of a dragRange of 100 gives 0.75; the 30
    // pixels of height do not count.
    ui.PointerMove(start + glm::vec2(50.0f, 30.0f));
    EXPECT_NEAR(axis(), 0.75f, 1e-4f);
    // Measured from the press point, not from the last move: 200 pixels left are 300 units, which
    // would be -3 and is clamped to -1.
    ui.PointerMove(start - glm::vec2(200.0f, 0.0f));
    EXPECT_FLOAT_EQ(axis(), -1.0f);

    ui.PointerDown(start, 1);
    // If this finger steered, its 10 pixels would give 0.15. Its release must not let go of the
    // axis either, because the first finger is still down.
    ui.PointerMove(start + glm::vec2(10.0f, 0.0f), 1);
    EXPECT_FLOAT_EQ(axis(), -1.0f) << "a second finger does not steer";
    ui.PointerUp(start, 1);
    EXPECT_FLOAT_EQ(axis(), -1.0f);
    ui.PointerUp(start - glm::vec2(200.0f, 0.0f));
    EXPECT_FLOAT_EQ(axis(), 0.0f);

    ui.PointerDown(start);
    ui.PointerMove(start + glm::vec2(30.0f, 0.0f));
    // No PointerUp follows, so the control itself has to clear the 0.45 it was feeding; otherwise
    // the axis would stay deflected with nothing on screen to release it.
    Object("Pad").SetActive(false);
    EXPECT_FLOAT_EQ(axis(), 0.0f) << "hiding the control mid-drag lets go of the axis";
}

}  // namespace

namespace {

using ContentErrors = UiFixture;

TEST_F(ContentErrors, AnInvertedRangeOrAnEmptyDragRangeIsReportedAndTheWidgetsStaySafe) {
    LoadObjects(
        PixelCanvas() + "," +
        Widget(
            "Bad", "Canvas", {0, 200}, {400, 40},
            R"({"type": "Image"}, {"type": "Slider", "fields": {"minValue": 5, "maxValue": 1, "value": 3}})") +
        "," +
        Widget("Pad", "Canvas", {0, -100}, {400, 200},
               R"({"type": "Image"}, {"type": "DragControl", "fields": {"dragRange": 0}})"));
    EXPECT_TRUE(log.Contains("Slider 'Bad': maxValue is below minValue", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("DragControl 'Pad': dragRange must be above 0", LogLevel::Warning));
    auto& slider = Get<Slider>("Bad");
    // With the limits crossed, the authored 3 gives way to minValue, which is the one value this
    // slider then keeps.
    EXPECT_FLOAT_EQ(slider.value(), 5.0f);
    ui.PointerDown(At("Bad", {0.2f, 0.5f}));
    EXPECT_FLOAT_EQ(slider.value(), 5.0f) << "an empty range keeps its one value";
    ui.PointerUp(At("Bad", {0.2f, 0.5f}));

    ui.PointerDown(At("Pad"));
    // Dividing the 40 pixels by a range of 0 would give infinity; the axis has to stay at 0
    // instead.
    ui.PointerMove(At("Pad") + glm::vec2(40.0f, 0.0f));
    EXPECT_FLOAT_EQ(engine().Service<InputSystem>().GetAxis("Horizontal"), 0.0f);
}

class BackKeys : public UiFixture {
protected:
    void PressBack() { PressKey(KeyCode::Escape); }
    /// A back key that records `who` on the probe.
    static std::string hit(const char* who) {
        return std::string(
                   R"({"type": "BackKey", "fields": {"onBack": [{"target": "Probe", "component": "Recorder",
            "operation": "Hit", "argument": ")") +
               who + R"("}]}})";
    }
};

// The screen's back key answers until a panel with its own opens over it; a press that opens that panel
// is answered once, not again by the panel in the same frame.
TEST_F(BackKeys, ThePanelOpenedLastAnswersAloneAndEachPressOnce) {
    LoadObjects(R"({"id": "Screen", "components": [)" + hit("screen") + R"(]},
                   {"id": "Panel", "active": false, "components": [)" +
                hit("panel") + "]}");
    GameObject& screen = Object("Screen");
    GameObject* panel = nullptr;  // inactive, so not found by name
    for (const auto& object : Engine::Current().objects())
        if (object->name() == "Panel") panel = object.get();
    ASSERT_NE(panel, nullptr);
    // Runs in addition to the authored Hit call, so the press that is recorded as "screen" also
    // opens the panel.
    screen.GetComponent<BackKey>()->onBack.AddListener([panel] { panel->SetActive(true); });
    Step();

    PressBack();
    EXPECT_THAT(probe().hits, ElementsAre("screen")) << "the screen's press opened the panel, once";
    PressBack();
    EXPECT_THAT(probe().hits, ElementsAre("screen", "panel"));
    panel->SetActive(false);
    PressBack();
    EXPECT_THAT(probe().hits, ElementsAre("screen", "panel", "screen"));
    Step(5);
    EXPECT_EQ(probe().hits.size(), 3u) << "no key, no answer";
}

// A full-screen ad or dialog on a higher canvas keeps the back key even when the screen under it came up
// later (a scene loaded while the ad was already showing); a screen controller outside any canvas answers
// only when no canvas has a key.
TEST_F(BackKeys, TheKeyDrawnOnTopAnswersWhateverCameUpLater) {
    // The entries are listed with the ad first and the screen last, the reverse of the order in
    // which they should answer. A rule that simply took the newest key would pick Screen on the
    // first press and fail.
    LoadObjects(R"({"id": "Ad", "components": [{"type": "Canvas", "fields": {"sortingOrder": 500}}]},
                   {"id": "Ad Close", "parent": "Ad", "components": [)" +
                hit("ad") + R"(]},
                   {"id": "Panel", "components": [{"type": "Canvas"}, )" +
                hit("panel") + R"(]},
                   {"id": "Screen", "components": [)" +
                hit("screen") + "]}");
    Step();

    PressBack();
    EXPECT_THAT(probe().hits, ElementsAre("ad"));
    // Switches off the canvas, not the key: Ad Close is its child and stops answering along with
    // it.
    Object("Ad").SetActive(false);
    PressBack();
    EXPECT_THAT(probe().hits, ElementsAre("ad", "panel"));
    Object("Panel").SetActive(false);
    PressBack();
    EXPECT_THAT(probe().hits, ElementsAre("ad", "panel", "screen"));
}

}  // namespace
