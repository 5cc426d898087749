/*
 * Draws the game's fader in a window and measures how much of the frame is black before, during
 * and after one fade. The checks wait on the cover's own opacity, then capture the frame just
 * drawn, so they need no exact fade times, just that a state comes within 60 frames. The lit box
 * and camera give the cover something bright to hide.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "WindowedFixture.h"
#include "core/FadeSystem.h"
#include "core/GameManager.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/UiImage.h"

using namespace platform;
using VantrelInteractive::Tavrik::FadeSystem;
using VantrelInteractive::Tavrik::GameManager;

namespace {

using Rgb = glm::vec3;

/// The game's fader over a lit box, drawn in a window.
class FaderWindowed : public WindowedFixture {
protected:
    float CoverAlpha() {
        return FadeSystem::Instance()->gameObject()->GetComponentInChildren<UiImage>()->color.a;
    }

    /// Steps until a frame's cover opacity passes the test (at most a second), then the share of that
    /// frame's pixels that are black.
    template <class Test>
    float BlackOnceCover(Test test) {
        // The step comes before the look at the opacity, so at least one frame is drawn per call
        // and the captured pixels belong to the opacity that passed.
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            if (test(CoverAlpha())) break;
        }
        const std::optional<Image> frame = engine().Service<RenderSystem>().renderer().CapturePixels();
        if (!frame) return -1.0f;
        // A channel counts as black up to 7 of 255 (0.027); 8 (0.031) is too bright.
        return Share(*frame, [](Rgb c) { return c.r < 0.03f && c.g < 0.03f && c.b < 0.03f; });
    }
};

TEST_F(FaderWindowed, TheFadeCoversTheWholeWindowInBlackAndClearsAgain) {
    if (!Open()) GTEST_SKIP() << "no offscreen GL window here: " << SDL_GetError();
    ASSERT_NO_FATAL_FAILURE(LoadSceneText(R"({"objects": [
      {"id": "Cam", "name": "Camera", "tag": "MainCamera", "position": [0, 0, -4], "components": [{"type": "Camera"}]},
      {"id": "Box", "name": "Box", "scale": [2, 2, 2], "components": [{"type": "MeshRenderer", "fields": {"color": "#E9C46A"}}]}]})",
                                          "SplashScreen"));
    GameManager::Instance();
    ASSERT_NE(FadeSystem::Instance(), nullptr);
    const auto clear = [](float alpha) { return alpha <= 0.0f; };
    EXPECT_LT(BlackOnceCover(clear), 0.01f);

    FadeSystem::Instance()->LoadScene(std::nullopt);
    EXPECT_GT(BlackOnceCover([](float alpha) { return alpha >= 1.0f; }), 0.999f)
        << "the cover reaches every pixel of the window";
    // Nothing is called in between: the same fade has to lift the cover by itself.
    EXPECT_LT(BlackOnceCover(clear), 0.01f);
}

}  // namespace
