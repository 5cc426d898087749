// The gameplay screen drawn in a window, held sideways and upright: the HUD, the win panel with its
// reward, and the revive offer with the level it revives. Each frame checked is also written as a PNG beside
// the test program.

#include <string>

#include <gtest/gtest.h>

#include <SDL.h>

#include "WindowedFixture.h"
#include "ads/Coinvale.h"
#include "core/GameManager.h"
#include "gameplay/controller/TVK_GameController.h"
#include "platform/object/Template.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screenshot.h"
#include "platform/sdk/AdSandbox.h"

using namespace platform;
using VantrelInteractive::Tavrik::GameManager;
using VantrelInteractive::Tavrik::TVK_GameController;

namespace {

using Rgb = glm::vec3;

// No colour can pass two of these three tests: red needs green below 0.4 where gold needs it above
// 0.55, and light needs blue above 0.88 where the other two need it below 0.45.
bool Red(Rgb c) {
    return c.r > 0.75f && c.g < 0.4f && c.b < 0.45f;
}
bool Light(Rgb c) {
    return c.r > 0.9f && c.g > 0.9f && c.b > 0.88f;
}
bool Gold(Rgb c) {
    return c.r > 0.8f && c.g > 0.55f && c.b < 0.45f;
}

// The parameter is true for portrait. Checks in the middle of the screen are placed relative to
// the centre, so the same numbers serve a 1280x720 and a 720x1280 window.
class GamePlayWindowed : public WindowedFixture, public testing::WithParamInterface<bool> {
protected:
    /// The screen's centre, where the end cards sit.
    glm::ivec2 centre() const { return portrait() ? glm::ivec2{360, 640} : glm::ivec2{640, 360}; }
    bool portrait() const { return GetParam(); }

    /// Opens the window and plays level 1 past its brief; false when there is no offscreen GL here.
    bool StartLevel() {
        // Set before opening, because the window is created from the options.
        options.portrait = portrait();
        if (!Open()) return false;
        engine().LoadSceneNow(*Template::Read(assetsDir() / "Scenes/GamePlay.json", "GamePlay"), "GamePlay");
        Step(2);
        // Closes the brief so that it does not cover the play area the tests look at.
        TVK_GameController::Instance()->HideLevelBrief();
        return true;
    }

    /// The frame just drawn, also kept as "<name>-<orientation>.png".
    Image Shot(const std::string& name) {
        // Draws a fresh frame first, so the picture shows the state after the caller's last
        // change. A failed capture is recorded as a test failure and gives an empty image.
        Step();
        std::optional<Image> frame = engine().Service<RenderSystem>().renderer().CapturePixels();
        EXPECT_TRUE(frame);
        if (!frame) return {};
        const std::string file = name + (portrait() ? "-portrait" : "-landscape") + ".png";
        EXPECT_TRUE(Screenshot::WritePng(*frame, GAMEPLAY_SHOTS_DIR "/" + file));
        return *frame;
    }
};

TEST_P(GamePlayWindowed, TheHudAndThenTheWinPanelWithItsCoins) {
    if (!StartLevel()) GTEST_SKIP() << "no offscreen GL window here: " << SDL_GetError();
    Step(10);
    const Image hud = Shot("gameplay-hud");
    // The rectangle is x, y, width and height in pixels from the top left. At least four fifths of
    // it must be red, which leaves room for edges and shading.
    EXPECT_GT(Share(hud, {80, 38, 120, 18}, Red), 0.8f) << "the full health bar, top left";
    EXPECT_LT(Share(hud, {centre().x - 100, centre().y - 100, 200, 200}, Light), 0.05f)
        << "nothing of the HUD covers the play area's centre";

    GameManager::Instance().ObjectiveComplete();
    // Time for the win panel to appear and settle before the picture is taken.
    StepSeconds(2.5);
    const Image won = Shot("gameplay-win");
    // In landscape this is the strip from (390, 380), 500 wide and 40 high; in portrait it starts
    // at (110, 660).
    EXPECT_GT(Share(won, {centre().x - 250, centre().y + 20, 500, 40}, Light), 0.6f) << "the win card";
    EXPECT_GT(Share(won, {centre().x - 116, centre().y - 100, 20, 20}, Gold), 0.4f)
        << "the coin of the reward";
}

TEST_P(GamePlayWindowed, ALossWithAVideoReadyOffersTheReviveWithItsRing) {
    if (!StartLevel()) GTEST_SKIP() << "no offscreen GL window here: " << SDL_GetError();
    // The ads are started and given time to load before the loss, because the revive is offered
    // when a video is ready.
    VantrelInteractive::Coinvale::Coinvale::Instance()->InitializeCV();
    StepSeconds(1.5);
    GameManager::Instance().GameLoose(0);
    StepSeconds(1.2);
    const Image offer = Shot("gameplay-revive");
    // A small patch just right of the centre line, where the ring must still be red 1.2 s after
    // the loss.
    EXPECT_GT(Share(offer, {centre().x + 1, centre().y - 38, 12, 14}, Red), 0.6f)
        << "the top of the count-down ring";
    EXPECT_GT(Share(offer, {centre().x - 250, centre().y - 200, 500, 20}, Light), 0.6f) << "the offer's card";

    auto& sandbox = sdk::AdSandbox::Current();
    // Waits with the offer open to check that no ad starts by itself; the video comes only from
    // the call below.
    StepSeconds(2);
    EXPECT_EQ(sandbox.Showing(), nullptr) << "no ad covers the offer";
    TVK_GameController::Instance()->WatchVideo();
    Step();
    // The video is finished before it is closed, with a frame after each step so that the game
    // handles one event before the next.
    sandbox.FinishVideo();
    Step();
    sandbox.Close();
    Step(3);
    const Image revived = Shot("gameplay-revived");
    EXPECT_GT(Share(revived, {80, 38, 120, 18}, Red), 0.8f) << "the health bar is full again";
    // The same strip that was light while the offer's card was up must now be almost free of light
    // pixels.
    EXPECT_LT(Share(revived, {centre().x - 250, centre().y - 200, 500, 20}, Light), 0.05f)
        << "the offer is gone";
}

// Runs each test with false and then true, and names the runs Landscape and Portrait to match the
// ending of the picture files.
INSTANTIATE_TEST_SUITE_P(Orientations, GamePlayWindowed, testing::Bool(),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });

}  // namespace
