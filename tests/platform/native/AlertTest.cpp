/*
 * Checks modal alerts laid over a running game screen: their texts, button layout, stacking and
 * closing. Each test opens alerts with Alert::Show, presses buttons through the UI driver, and
 * compares the labels that reach the callback with the presses that reach the game's button
 * beneath. Alert::Top() names the alert that currently takes input. It changes as soon as a button
 * is pressed, while the closed alert's objects last until the next Step.
 */
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include "NativeFixture.h"
#include "platform/native/Alert.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

using namespace platform;
using ::testing::ElementsAre;

namespace {

/// A game screen under the alerts: a full-screen button on a canvas as high as the game's fader.
class Alerts : public NativeFixture {
protected:
    // Play is stretched over the whole canvas by its anchors and a sizeDelta of zero, so a touch
    // that gets past an alert anywhere on the screen is counted in gamePresses. The high
    // sortingOrder means an alert has to sort above even that canvas to block it.
    Alerts() {
        LoadSceneText(R"({"objects": [
          {"id": "Canvas", "components": [{"type": "Canvas", "fields": {"sortingOrder": 30000}}]},
          {"id": "Play", "name": "Play", "parent": "Canvas", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
            {"type": "Image"}, {"type": "Button"}]}]})");
        GameObject::Find("Play")->GetComponent<Button>()->onClick.AddListener([this] { ++gamePresses; });
    }

    // Alerts made with this share one list, so it also shows the order of presses across several
    // alerts.
    Alert::Callback Recording() {
        return [this](const std::string& label) { pressed.push_back(label); };
    }

    std::vector<std::string> pressed;
    int gamePresses = 0;
};

TEST_F(Alerts, AOneButtonAlertShowsItsTextsAndReportsThePressOnceThenCloses) {
    Alert& alert = Alert::Show("Purchase Failed", " You need 20 coins to buy this item.", "Ok", Recording());
    EXPECT_EQ(Alert::Top(), &alert);
    EXPECT_EQ(TextAt(*alert.gameObject(), "Panel/Title"), "Purchase Failed");
    EXPECT_EQ(TextAt(*alert.gameObject(), "Panel/Message"), " You need 20 coins to buy this item.");
    EXPECT_EQ(TextAt(*alert.Button("Ok"), "Label"), "Ok");

    GameObject* ok = alert.Button("Ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ui.Click(*ok));
    EXPECT_THAT(pressed, ElementsAre("Ok"));
    EXPECT_EQ(gamePresses, 0);
    EXPECT_EQ(Alert::Top(), nullptr) << "closed at once";
    // The button object still exists because no frame has run since it closed, so the pointer can
    // be used. The tap now goes through to Play, which is why gamePresses rises to 1.
    ui.Click(*ok);
    EXPECT_THAT(pressed, ElementsAre("Ok")) << "a closed alert reports nothing more";
    EXPECT_EQ(gamePresses, 1) << "and lets the game have its touches back";

    // The step removes the closed alert's objects, after which ok must not be used.
    Step();
    EXPECT_EQ(GameObject::Find("Alert"), nullptr);
}

TEST_F(Alerts, AMultiButtonAlertLaysItsButtonsOutInOrderAndReportsThePressedLabel) {
    Alert& alert = Alert::Show("Confirm your purchase", "Do you want to buy Shield for 20 Coins?",
                               std::vector<std::string>{"Purchase", "Cancel"}, Recording());
    const Rect purchase = RectTransform::ScreenRectOf(*alert.Button("Purchase"));
    const Rect cancel = RectTransform::ScreenRectOf(*alert.Button("Cancel"));
    const Rect panel = RectTransform::ScreenRectOf(*alert.transform().Find("Panel")->gameObject());
    // The right edge of the first button must be strictly less than the left edge of the second,
    // so touching buttons would fail as well.
    EXPECT_LT(purchase.x + purchase.width, cancel.x) << "side by side, in the order given, with a gap";
    EXPECT_FLOAT_EQ(purchase.y, cancel.y);
    EXPECT_GE(purchase.x, panel.x);
    EXPECT_LE(cancel.x + cancel.width, panel.x + panel.width);
    // These rectangles measure y from the top, unlike touch positions, so the lower half has the
    // larger values.
    EXPECT_GT(purchase.y, panel.y + panel.height * 0.5f) << "in the panel's lower half (y grows downwards)";

    EXPECT_TRUE(ui.Click(*alert.Button("Cancel")));
    EXPECT_THAT(pressed, ElementsAre("Cancel"));
}

TEST_F(Alerts, AnOpenAlertTakesEveryTouchFromTheGameEvenAfterASceneLoad) {
    Alert& alert = Alert::Show("Share Successfull", "Thank you for sharing our game.", "Ok", Recording());
    // The tap goes to the middle of Play, where the alert's panel lies on top, so the click
    // reports false and the log names what was hit.
    EXPECT_FALSE(ui.Click(*GameObject::Find("Play")));
    EXPECT_TRUE(log.Contains("the tap lands on 'Panel'", LogLevel::Warning));
    // A point near the corner lies outside the panel, so it tests the rest of the screen.
    GameObject* corner = ui.Raycast({10, 10});
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->name(), "Blocker") << "the dimmed screen around the panel takes touches too";
    EXPECT_EQ(gamePresses, 0);

    // The load replaces the game screen, but the reference to the alert has to stay valid, since
    // it is used again after the step.
    ASSERT_NO_FATAL_FAILURE(LoadSceneText(R"({"objects": [{"id": "Next", "name": "Next"}]})", "Next"));
    Step();
    ASSERT_EQ(Alert::Top(), &alert) << "alerts outlive the screen that opened them";
    EXPECT_TRUE(ui.Click(*alert.Button("Ok")));
    EXPECT_THAT(pressed, ElementsAre("Ok"));
}

TEST_F(Alerts, ALaterAlertOpensOnTopAndTheEarlierOneIsReachableOnceItCloses) {
    Alert& first = Alert::Show("First", "", "Ok", Recording());
    Alert& second =
        Alert::Show("Second", "", std::vector<std::string>{"Yes", "No"}, [&](const std::string& label) {
            pressed.push_back(label);
            // Opens an alert from inside the press that closes Second. The closing must remove
            // Second itself and not whatever is on top by then, or Third would vanish at once.
            Alert::Show("Third", "", "Done", Recording());
        });
    EXPECT_EQ(Alert::Top(), &second);
    // First lies under Second, so its button cannot be hit yet.
    EXPECT_FALSE(ui.Click(*first.Button("Ok")));

    EXPECT_TRUE(ui.Click(*second.Button("No")));
    ASSERT_NE(Alert::Top(), nullptr);
    EXPECT_EQ(Alert::Top()->title(), "Third") << "a callback may open the next alert";
    EXPECT_TRUE(ui.Click(*Alert::Top()->Button("Done")));
    // With Second and Third closed, the oldest alert is on top again and its callback still works.
    EXPECT_EQ(Alert::Top(), &first);
    EXPECT_TRUE(ui.Click(*first.Button("Ok")));
    EXPECT_THAT(pressed, ElementsAre("No", "Done", "Ok"));
}

TEST_F(Alerts, AnAlertWithoutButtonsGetsOkSoItCanBeClosed) {
    // With no button at all the alert would block the game for ever, so an empty list gets a
    // single Ok and a warning.
    Alert& alert = Alert::Show("Empty", "No labels", std::vector<std::string>{}, Recording());
    EXPECT_TRUE(log.Contains("Alert 'Empty' was given no button", LogLevel::Warning));
    EXPECT_THAT(alert.buttons(), ElementsAre("Ok"));
    EXPECT_TRUE(ui.Click(*alert.Button("Ok")));
    EXPECT_THAT(pressed, ElementsAre("Ok"));
    // Asking for a label the alert does not have gives null, so callers must check before they
    // dereference it.
    EXPECT_EQ(alert.Button("Cancel"), nullptr);
}

TEST_F(Alerts, AnAlertWithoutACallbackStillCloses) {
    // No callback is passed, so the press has nothing to call and must still close the alert.
    Alert& alert = Alert::Show("Player Unlocked", " You have unlocked Nova.", "Ok");
    EXPECT_TRUE(ui.Click(*alert.Button("Ok")));
    EXPECT_EQ(Alert::Top(), nullptr);
}

}  // namespace
