/*
 * Draws whole scenes through the render system and the GL renderer, reads the pixels back and
 * checks their colours. Each test loads a scene, steps once, captures the frame and measures what
 * share of a rectangle has the expected colour, which leaves room for a few stray pixels. The
 * window has to exist before the renderer and outlive it, so set-up and tear-down run in opposite
 * orders. Where no offscreen window can be opened, the tests are skipped.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/render/GlRenderer.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Window.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

using Rgb = glm::vec3;

/// A scene drawn by the RenderSystem into a real GL context with no display (SDL's offscreen driver).
class SceneWindowed : public testing_support::EngineFixture {
protected:
    // The driver variable is set before the window opens because SDL reads it when its video part
    // starts. The renderer pointer is kept before ownership moves to the render system.
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        window = Window::Open({.title = "scene test", .size = {320, 240}});
        if (!window) GTEST_SKIP() << "no offscreen GL window here: " << SDL_GetError();
        std::unique_ptr<GlRenderer> gl = GlRenderer::Create();
        ASSERT_NE(gl, nullptr);
        renderer = gl.get();
        render().UseRenderer(std::move(gl));
        // Matches the window's size. The camera's aspect ratio and the pixel positions in the
        // tests depend on it.
        engine().SetScreenSize(320, 240);
        RegisterRenderComponents(registry);
    }
    // GoogleTest calls this after a skipped SetUp too; the window is null then and no renderer was
    // handed over.
    void TearDown() override {
        // The GL renderer goes while its context is still current.
        if (window) render().UseRenderer(nullptr);
        window.reset();
    }

    RenderSystem& render() { return engine().Start<RenderSystem>(); }

    /// Share of the pixels in the rect (x, y, width, height from the top left) that pass the test.
    template <class Test>
    static float Share(const Image& image, glm::ivec4 area, Test test) {
        int hits = 0;
        for (int y = area.y; y < area.y + area.w; ++y) {
            for (int x = area.x; x < area.x + area.z; ++x) {
                // Rows run from the top, four bytes to a pixel: in a 320 wide image, pixel (1, 2)
                // starts at (2 × 320 + 1) × 4 = 2564. Alpha is not looked at.
                const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
                hits += test(Rgb(p[0], p[1], p[2]) / 255.0f);
            }
        }
        // The area must not be empty and must lie within the image, as nothing here clips it.
        return static_cast<float>(hits) / static_cast<float>(area.z * area.w);
    }

    std::unique_ptr<Window> window;
    // Owned by the render system; kept here for CapturePixels.
    GlRenderer* renderer = nullptr;
};

// One world unit is 40 pixels, so world (x, y) lands on pixel (160 + 40x, 120 - 40y). The crate at
// (-2, 1) is centred on (80, 80) and the mark at (2, 1.5) on (240, 60); the sampled areas sit
// around those centres.
TEST_F(SceneWindowed, DrawsTheSceneFromTheMainCameraWithTheUiOnTop) {
    // An orthographic camera looking along +z: world x -4…4 spans the 320 pixels, y 3…-3 the 240 rows.
    ASSERT_NO_FATAL_FAILURE(LoadSceneText(R"({"objects": [
      {"id": "Cam", "name": "Camera", "tag": "MainCamera", "position": [0, 0, -10],
       "components": [{"type": "Camera", "fields": {"orthographic": true, "orthographicSize": 3}}]},
      {"id": "Sun", "name": "Sun", "components": [{"type": "Light", "fields": {"ambient": 0.2}}]},
      {"id": "Crate", "name": "Crate", "position": [-2, 1, 0], "scale": [1.5, 1.5, 1.5],
       "components": [{"type": "MeshRenderer", "fields": {"color": "#E61A1A"}}]},
      {"id": "Laser", "name": "Laser", "components": [{"type": "LineRenderer",
       "fields": {"positions": [[-3.5, -2.5, 0], [0, -2.5, 0], [0, -1.5, 0]], "width": 0.25, "color": "#1AE61A"}}]},
      {"id": "Mark", "name": "Mark", "position": [2, 1.5, 0],
       "components": [{"type": "SpriteRenderer", "fields": {"color": "#FFE61A"}}]},
      {"id": "Ring", "name": "Ring", "position": [2, -1.5, 0], "rotation": [-90, 0, 0],
       "components": [{"type": "SpriteRenderer", "fields": {"size": [1.5, 1], "billboard": false, "color": "#E61AE6"}}]}
    ]})"));
    render().SetClearColour({0.1f, 0.1f, 0.3f, 1});
    render().SetOverlay([](Renderer& r) {
        r.DrawUiRect({.rect = {10, 10, 50, 30}, .colour = {0.1f, 0.9f, 0.9f, 1}});
    });
    Step();
    // Read before the swap, since the back buffer's contents are undefined after it.
    const std::optional<Image> frame = renderer->CapturePixels();
    window->SwapBuffers();
    ASSERT_TRUE(frame.has_value());
    // Written before the colour checks, so the picture is there to look at when one fails.
    ASSERT_TRUE(Screenshot::WritePng(*frame, RENDER_TEST_OUTPUT_DIR "/scene_windowed.png"));

    // The crate's face towards the camera takes the full light; a wrongly culled box would show its
    // unlit back at the ambient share.
    EXPECT_GT(Share(*frame, {65, 65, 30, 30}, [](Rgb c) { return c.r > 0.8f && c.g < 0.2f; }), 0.95f);
    // The laser's lower stretch lies on row 220 and is 0.25 × 40 = 10 pixels thick, rows 215 to
    // 225, so the sample keeps just inside it.
    EXPECT_GT(Share(*frame, {30, 216, 100, 8}, [](Rgb c) { return c.g > 0.8f && c.r < 0.2f; }), 0.9f);
    // The upright stretch, centred on column 160 between rows 180 and 220.
    EXPECT_GT(Share(*frame, {156, 185, 8, 30}, [](Rgb c) { return c.g > 0.8f && c.r < 0.2f; }), 0.9f);
    EXPECT_GT(Share(*frame, {228, 48, 24, 24}, [](Rgb c) { return c.r > 0.9f && c.g > 0.8f && c.b < 0.2f; }),
              0.95f);
    // The flat ring, stood up towards the camera: 60 × 40 pixels around (240, 180).
    EXPECT_GT(Share(*frame, {215, 165, 50, 30}, [](Rgb c) { return c.r > 0.8f && c.g < 0.2f && c.b > 0.8f; }),
              0.95f);
    EXPECT_GT(Share(*frame, {15, 15, 40, 20}, [](Rgb c) { return c.b > 0.8f && c.g > 0.8f && c.r < 0.2f; }),
              0.95f);
    // The gap between the crate and the mark, where the scene has nothing.
    EXPECT_GT(
        Share(*frame, {130, 60, 60, 40}, [](Rgb c) { return c.b > 0.28f && c.b < 0.32f && c.r < 0.12f; }),
        0.99f)
        << "the clear colour shows where nothing is drawn";
}

TEST_F(SceneWindowed, ACameraViewportConfinesTheWorldButNotTheUi) {
    // The camera covers the left half; a floor filling its view leaves the right half clear.
    ASSERT_NO_FATAL_FAILURE(LoadSceneText(R"({"objects": [
      {"id": "Cam", "name": "Camera", "tag": "MainCamera", "position": [0, 0, -10],
       "components": [{"type": "Camera", "fields": {"orthographic": true, "orthographicSize": 3,
                                                    "viewport": [0, 0, 0.5, 1]}}]},
      {"id": "Wall", "name": "Wall", "scale": [20, 20, 1],
       "components": [{"type": "MeshRenderer", "fields": {"color": "#E61A1A", "lit": false}}]}
    ]})"));
    render().SetClearColour({0.1f, 0.1f, 0.3f, 1});
    render().SetOverlay([](Renderer& r) {
        // Starts at x 250, well outside the camera's half, which ends at x 160.
        r.DrawUiRect({.rect = {250, 100, 40, 40}, .colour = {0.1f, 0.9f, 0.9f, 1}});
    });
    Step();
    const std::optional<Image> frame = renderer->CapturePixels();
    window->SwapBuffers();
    ASSERT_TRUE(frame.has_value());

    const auto red = [](Rgb c) { return c.r > 0.8f && c.g < 0.2f; };
    const auto clear = [](Rgb c) { return c.b > 0.28f && c.b < 0.32f && c.r < 0.12f; };
    EXPECT_GT(Share(*frame, {10, 10, 140, 220}, red), 0.99f);
    // Begins just right of the viewport and stops at x 230, short of the UI rectangle. The wall is
    // 20 units wide where the camera sees 4, so it would show here if it were not confined.
    EXPECT_GT(Share(*frame, {170, 10, 60, 220}, clear), 0.99f) << "the world stays inside the viewport";
    EXPECT_GT(Share(*frame, {255, 105, 30, 30}, [](Rgb c) { return c.g > 0.8f && c.b > 0.8f && c.r < 0.2f; }),
              0.95f)
        << "the UI covers the whole window";
}

}  // namespace
