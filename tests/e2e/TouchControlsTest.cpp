/*
 * Feeds touches and key presses to a built level's HUD and checks the result in the player's
 * facing and the button labels. Each event is followed by at least one Step, so that a frame runs
 * with it before the next event or check.
 */
#include <cmath>

#include <glm/trigonometric.hpp>

#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace e2e {
namespace {

using namespace platform;

/// The first level's controls as a thumb meets them.
class TouchControlsTest : public LevelFixture {
protected:
    void SetUp() override { Build(1); }

    /// The middle of a HUD element, in screen pixels from the bottom left.
    glm::vec2 Middle(const char* name) {
        // The element must exist in the scene, since the result of Find is dereferenced unchecked.
        const Rect rect = RectTransform::ScreenRectOf(*GameObject::Find(name));
        // UI rects count y from the top, touches from the bottom. On a 720 px high screen, y = 20
        // and height = 100 give 720 - 20 - 50 = 650.
        return {rect.x + rect.width / 2.0f, engine().settings().screenHeight - rect.y - rect.height / 2.0f};
    }
    float Facing() const {
        const glm::vec3 forward = control->transform().forward();
        // 0 degrees looks along +z and 90 along +x. Values jump at 180, so subtracting two of them
        // gives the turn only if it does not cross that seam.
        return glm::degrees(std::atan2(forward.x, forward.z));
    }
    std::string Label(const char* name) const { return GameObject::Find(name)->GetComponent<Text>()->text; }

    InputSystem& input() { return engine().Service<InputSystem>(); }
};

TEST_F(TouchControlsTest, WhileAimingTheFirstShortDragOnThePadTurnsAndThePadStaysInView) {
    control->SingleTapfunction();
    Step(3);
    ASSERT_TRUE(GameObject::Find("Player 1 Turn")->GetComponent<UiImage>()->enabled());
    const float before = Facing();
    const glm::vec2 press = Middle("Player 1 Turn");
    input().Feed(PointerEvent{PointerEvent::Kind::Down, 0, press});
    Step();
    // Six moves of 4 px, one a frame, make the drag gradual instead of one 24 px jump.
    for (int px = 4; px <= 24; px += 4) {
        input().Feed(PointerEvent{PointerEvent::Kind::Move, 0, press + glm::vec2(px, 0)});
        Step();
    }
    Step(30);
    input().Feed(PointerEvent{PointerEvent::Kind::Up, 0, press + glm::vec2(24, 0)});
    Step();
    EXPECT_GT(Facing() - before, 0.2f) << "a 24 px drag to the right turns right, a little";
    EXPECT_LT(Facing() - before, 10.0f);
    EXPECT_TRUE(GameObject::Find("Player 1 Turn")->GetComponent<UiImage>()->enabled());
}

TEST_F(TouchControlsTest, TheButtonsNameNoKeyUntilAKeyIsPressed) {
    EXPECT_EQ(Label("Player 1 Aim Label"), "AIM");
    EXPECT_EQ(Label("Player 1 Fire Label"), "FIRE");
    input().Feed(KeyEvent{KeyCode::E, true});
    Step();
    input().Feed(KeyEvent{KeyCode::E, false});
    Step();
    EXPECT_EQ(Label("Player 1 Aim Label"), "AIM (E)");
    EXPECT_EQ(Label("Player 1 Fire Label"), "FIRE\n(Space)");
    // A second level brings up its labels afresh, yet no key is pressed in it: the hint must
    // outlast the level.
    Build(2);
    EXPECT_EQ(Label("Player 1 Aim Label"), "AIM (E)") << "for the rest of the run";
}

}  // namespace
}  // namespace e2e
