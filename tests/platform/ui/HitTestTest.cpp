/*
 * Checks which widget receives a touch, when a button fires and how its state shows in its colour.
 * Each button's authored onClick calls Hit on the Probe object's Recorder, so probe().hits is the
 * history of presses that fired, in order, and it grows through a test unless cleared. Most
 * touches go straight to the UiSystem through Tap or the Pointer calls; the last two tests feed
 * the InputSystem instead and need a Step for the events to arrive. Colours are read from a
 * recorded frame, so asking for one also advances the engine.
 */
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include "UiFixture.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

using namespace platform;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Anchors on the parent's opposite corners with a zero sizeDelta give the object exactly its
// parent's rect.
constexpr const char* kStretch =
    R"({"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}})";

/// A full-screen "Back" button under a "Panel" holding the 200 × 100 "Front" button with its "Label".
class HitTesting : public UiFixture {
protected:
    // Order matters here: later entries are drawn over earlier ones, so Front and its Label lie
    // above the full-screen Back. Front sits under Panel so that a test can change the CanvasGroup
    // there and affect Front without touching Back.
    HitTesting() {
        LoadObjects(
            PixelCanvas() + R"(, {"id": "Back", "parent": "Canvas", "components": [)" + kStretch + ", " +
            ButtonParts("Back") +
            R"(]}, {"id": "Panel", "parent": "Canvas", "components": [{"type": "CanvasGroup"}]},)" +
            Widget("Front", "Panel", {0, 0}, {200, 100}, ButtonParts("Front")) +
            R"(, {"id": "Label", "parent": "Front", "components": [{"type": "Text", "fields": {"text": "Play"}}]})");
        EXPECT_FALSE(log.Contains("", LogLevel::Error));
    }

    /// The front button's image colour as the last draw showed it.
    glm::vec4 FrontColour() {
        const auto draws = Frame().At(RectTransform::ScreenRectOf(Object("Front")));
        EXPECT_FALSE(draws.empty());
        // The impossible colour makes the caller's comparison fail, where front() on an empty list
        // would be undefined behaviour.
        return draws.empty() ? glm::vec4(-1.0f) : draws.front().colour;
    }

    // On the 1280 × 720 screen this is 64 pixels from the left and 36 from the top, well outside
    // Front, which spans 540 to 740 across and 310 to 410 down.
    glm::vec2 corner() { return At("Back", {0.05f, 0.05f}); }
};

TEST_F(HitTesting, TheTopMostWidgetTakesATouchAndWhatLiesBeneathNeverSeesIt) {
    EXPECT_EQ(ui.Raycast(At("Front")), &Object("Label")) << "the label is drawn last, so it is hit";
    Tap(At("Front"));
    EXPECT_THAT(probe().hits, ElementsAre("Front")) << "the label passes the touch up to its button";
    Tap(corner());
    EXPECT_THAT(probe().hits, ElementsAre("Front", "Back"));
    EXPECT_TRUE(ui.Click(Object("Front")));
    EXPECT_THAT(probe().hits, ElementsAre("Front", "Back", "Front"));
}

TEST_F(HitTesting, AButtonFiresOnlyOnReleaseOverTheButtonItWasPressedOn) {
    ui.PointerDown(At("Front"));
    // Release and press points are swapped in the next pair, so both directions are covered:
    // neither the widget pressed nor the one released on may fire by itself.
    ui.PointerUp(corner());
    ui.PointerDown(corner());
    ui.PointerUp(At("Front"));
    EXPECT_THAT(probe().hits, IsEmpty()) << "a press that ends on another widget fires neither";

    ui.PointerDown(At("Front"));
    EXPECT_EQ(FrontColour(), glm::vec4(0.78f, 0.78f, 0.78f, 1.0f)) << "pressed look while held over it";
    ui.PointerMove(corner());
    EXPECT_EQ(FrontColour(), glm::vec4(1.0f)) << "normal look once dragged off";
    ui.PointerMove(At("Front", {0.9f, 0.9f}));
    ui.PointerUp(At("Front", {0.9f, 0.9f}));
    EXPECT_THAT(probe().hits, ElementsAre("Front")) << "coming back before the release still counts";
    EXPECT_EQ(FrontColour(), glm::vec4(1.0f));
}

TEST_F(HitTesting, ANonInteractableButtonTakesTouchesWithoutFiringAndShowsItsDisabledTint) {
    auto& button = Get<Button>("Front");
    Get<UiImage>("Front").color = Color{1.0f, 0.5f, 0.0f, 1.0f};
    button.disabledColor = Color{0.5f, 0.5f, 0.5f, 0.5f};
    button.interactable = false;
    Tap(At("Front"));
    EXPECT_TRUE(ui.Click(Object("Front"))) << "the tap reaches it; it just does not act";
    EXPECT_THAT(probe().hits, IsEmpty()) << "nor does the touch fall through to the back";
    // The tint multiplies the image's own colour channel by channel: (1, 0.5, 0, 1) times 0.5
    // throughout gives (0.5, 0.25, 0, 0.5).
    EXPECT_EQ(FrontColour(), glm::vec4(0.5f, 0.25f, 0.0f, 0.5f));

    button.interactable = true;
    ui.PointerDown(At("Front"));
    // Turned off between press and release, which shows that the state at the release decides, not
    // the one at the press.
    button.interactable = false;
    ui.PointerUp(At("Front"));
    EXPECT_THAT(probe().hits, IsEmpty()) << "made non-interactable while held";
}

struct GroupCase {
    const char* name;
    bool enabled;
    bool interactable;
    bool blocksRaycasts;
    std::vector<std::string> hits;
    bool disabledLook;
};

TEST_F(HitTesting, CanvasGroupsBlockWithoutActingOrLetTouchesThrough) {
    // The two flags act separately: blocksRaycasts decides whether Front or Back gets the touch,
    // and interactable decides whether Front may act and which look it has. In the "neither" case
    // Back therefore fires while Front still looks disabled. The last row has both flags off, yet
    // a disabled group changes nothing.
    const GroupCase cases[] = {
        {"default group", true, true, true, {"Front"}, false},
        {"not interactable: blocks, does not act", true, false, true, {}, true},
        {"not blocking: the touch reaches beneath", true, true, false, {"Back"}, false},
        {"neither", true, false, false, {"Back"}, true},
        {"a disabled group has no effect", false, false, false, {"Front"}, false},
    };
    auto& group = Get<CanvasGroup>("Panel");
    for (const GroupCase& c : cases) {
        group.SetEnabled(c.enabled);
        group.interactable = c.interactable;
        group.blocksRaycasts = c.blocksRaycasts;
        // The cases share one recorder, so hits from the case before would otherwise be counted
        // again.
        probe().hits.clear();
        Tap(At("Front"));
        EXPECT_EQ(probe().hits, c.hits) << c.name;
        // The button's own flag stays true throughout; IsInteractable also takes the group above
        // it into account.
        EXPECT_EQ(Get<Button>("Front").IsInteractable(), !c.disabledLook) << c.name;
        EXPECT_EQ(FrontColour().a, c.disabledLook ? 0.5f : 1.0f) << c.name;
    }
}

TEST_F(HitTesting, InactiveObjectsAndDisabledGraphicsAreNeitherDrawnNorHit) {
    GameObject& front = Object("Front");
    // Taken while Front is active, as is the reference above, because Object finds only active
    // objects by name.
    const Rect frontRect = RectTransform::ScreenRectOf(front);
    front.SetActive(false);
    Tap(At("Back", {0.5f, 0.5f}));
    EXPECT_FALSE(ui.Click(front));
    EXPECT_TRUE(log.Contains("UI click on 'Front' missed: the object is not active", LogLevel::Warning));
    EXPECT_TRUE(Frame().At(frontRect).empty());
    EXPECT_EQ(Frame().drawn.size(), 1u) << "only the back";

    front.SetActive(true);
    Get<UiImage>("Front").SetEnabled(false);
    Get<Text>("Label").SetEnabled(false);
    Tap(At("Front"));
    EXPECT_TRUE(Frame().At(frontRect).empty());
    EXPECT_THAT(probe().hits, ElementsAre("Back", "Back"))
        << "a widget without an enabled graphic is not hit";

    // Worked out before the canvas is hidden, since Back can no longer be looked up by name after
    // that.
    const glm::vec2 backCorner = corner();
    Object("Canvas").SetActive(false);
    Tap(backCorner);
    EXPECT_TRUE(Frame().drawn.empty());
    EXPECT_EQ(probe().hits.size(), 2u);
}

TEST_F(HitTesting, ClickNamesWhatCoversTheObject) {
    // Cover has an image but no button and is a sibling of Under, not its child. It stops the
    // touch without passing it on, unlike Label, whose touches go up to the button that is its
    // parent.
    LoadObjects(PixelCanvas() + "," + Widget("Under", "Canvas", {0, 0}, {200, 100}, ButtonParts("Under")) +
                "," + Widget("Cover", "Canvas", {0, 0}, {400, 400}, R"({"type": "Image"})"));
    EXPECT_FALSE(ui.Click(Object("Under")));
    EXPECT_TRUE(log.Contains("UI click on 'Under' missed: the tap lands on 'Cover'", LogLevel::Warning));
    EXPECT_THAT(probe().hits, IsEmpty());
}

TEST_F(HitTesting, LaterCanvasesAndHigherSortingOrdersDrawAndTakeTouchesOnTop) {
    LoadObjects(PixelCanvas("First", R"("sortingOrder": 1)") + "," + PixelCanvas("Second") + "," +
                Widget("A", "First", {0, 0}, {200, 100}, ButtonParts("A")) + "," +
                Widget("B", "Second", {0, 0}, {200, 100}, ButtonParts("B")));
    auto& second = Get<Canvas>("Second");
    // First stays at order 1 while Second moves from below it to level and then above. At 0 the
    // tap hits A, at 1 the tie goes to the canvas created later, and at 2 Second wins outright.
    for (int order : {0, 1, 2}) {
        second.sortingOrder = order;
        Tap(At("A"));
    }
    EXPECT_THAT(probe().hits, ElementsAre("A", "B", "B")) << "equal orders stack by creation";
}

TEST_F(HitTesting, TouchesFromTheInputServiceReachTheWidgetsInTheSameFrame) {
    auto& input = engine().Service<InputSystem>();
    input.Feed(PointerEvent{PointerEvent::Kind::Down, 0, At("Front")});
    Step();
    input.Feed(PointerEvent{PointerEvent::Kind::Up, 0, At("Front")});
    Step();
    EXPECT_THAT(probe().hits, ElementsAre("Front"));

    input.Feed(PointerEvent{PointerEvent::Kind::Down, 1, At("Front")});
    Step();
    input.Feed(PointerEvent{PointerEvent::Kind::Cancel, 1, std::nullopt});
    Step();
    EXPECT_THAT(probe().hits, ElementsAre("Front")) << "a cancelled touch fires nothing";
}

// Gameplay updates after the input phase and reads only what the UI left: a touch that began on a graphic
// stays the UI's for its whole life, even once it slides off.
TEST_F(HitTesting, TheUiClaimsTheTouchesThatBeginOnItAndLeavesTheRest) {
    // With Back switched off on the next line, this point has no graphic under it, so a touch
    // there belongs to gameplay.
    const glm::vec2 bare = corner();
    Object("Back").SetActive(false);
    auto& input = engine().Service<InputSystem>();
    input.Feed(PointerEvent{PointerEvent::Kind::Down, 0, At("Front")});
    input.Feed(PointerEvent{PointerEvent::Kind::Down, 1, bare});
    Step();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_TRUE(input.GetTouch(0).claimed) << "on the button";
    EXPECT_FALSE(input.GetTouch(1).claimed) << "on nothing the UI draws";

    input.Feed(PointerEvent{PointerEvent::Kind::Move, 0, bare});
    Step();
    EXPECT_TRUE(input.GetTouch(0).claimed) << "slid off the button, still the UI's";
    input.Feed(PointerEvent{PointerEvent::Kind::Up, 0, bare});
    input.Feed(PointerEvent{PointerEvent::Kind::Up, 1, bare});
    Step();
    Step();
    input.Feed(PointerEvent{PointerEvent::Kind::Down, 0, bare});
    Step();
    EXPECT_FALSE(input.GetTouch(0).claimed) << "a new touch of the same finger starts unclaimed";
}

}  // namespace
