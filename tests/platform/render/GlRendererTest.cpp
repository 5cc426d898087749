/*
 * Draws small scenes in a real GL context and checks the pixels read back. The fixture opens a
 * window and then a renderer for each test. A drawing test begins a frame, issues its draws, ends
 * the frame and, in most cases, captures it; Share then counts the pixels of an area that match a
 * colour predicate, or Pixel reads a single one. The remaining checks cover window events, the
 * number of draw calls and the log.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/GlRenderer.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Window.h"
#include "platform/storage/ImageDecoder.h"
#include "support/LogCapture.h"

using namespace platform;

namespace {

using Rgb = glm::vec3;
using PixelTest = std::function<bool(Rgb)>;

/// A real GL context without a display: SDL's offscreen driver renders through EGL on Mesa.
class Windowed : public testing::Test {
protected:
    void SetUp() override {
        // Has to come before the window opens, because SDL chooses its video driver when video
        // starts. The 1 overrides a value already set in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        window = Window::Open({.title = "render test", .size = {320, 240}});
        // A machine without such a context skips the test rather than failing it. The test body
        // does not run then, but TearDown does, with both pointers still null.
        if (!window) GTEST_SKIP() << "no offscreen GL window here: " << SDL_GetError();
        renderer = GlRenderer::Create();
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override {
        // The renderer goes first, while the context its GL objects belong to still exists.
        renderer.reset();
        window.reset();
    }

    /// An orthographic camera looking down -z: world x -4…4 spans the 320 pixels, y 3…-3 the 240 rows,
    /// 40 pixels a unit.
    void UseFlatCamera() {
        // World (-2, 1, 0) lands on pixel ((-2 + 4) * 40, (3 - 1) * 40) = (80, 80). The projection
        // is orthographic, so depth does not change sizes.
        renderer->SetCamera(glm::lookAt(glm::vec3(0, 0, 10), glm::vec3(0), glm::vec3(0, 1, 0)),
                            glm::ortho(-4.0f, 4.0f, -3.0f, 3.0f, 0.1f, 100.0f));
    }

    Rgb Pixel(const Image& image, int x, int y) const {
        // Four bytes a pixel, rows from the top: (80, 120) in a 320 wide image starts at byte (120
        // * 320 + 80) * 4 = 153920. Nothing checks the range, so x and y must lie inside the
        // image.
        const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
        return Rgb(p[0], p[1], p[2]) / 255.0f;
    }

    /// Share of the pixels in the rect that pass the test.
    float Share(const Image& image, Rect area, const PixelTest& test) const {
        // The right and bottom edges are excluded: {65, 65, 30, 30} covers pixels 65 to 94 each
        // way, 900 in all. An empty area yields 0 instead of a division by zero.
        int hits = 0, total = 0;
        for (int y = int(area.y); y < int(area.y + area.height); ++y) {
            for (int x = int(area.x); x < int(area.x + area.width); ++x, ++total)
                hits += test(Pixel(image, x, y));
        }
        return total > 0 ? float(hits) / float(total) : 0.0f;
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<GlRenderer> renderer;
};

// The predicates accept bands rather than exact values. This one asks for just over half of full
// red because the box it is used on is shaded by the light.
bool Red(Rgb c) {
    return c.r > 0.5f && c.g < 0.2f && c.b < 0.2f;
}
bool Green(Rgb c) {
    return c.g > 0.6f && c.r < 0.3f && c.b < 0.3f;
}
bool Yellow(Rgb c) {
    return c.r > 0.7f && c.g > 0.7f && c.b < 0.3f;
}
bool Cyan(Rgb c) {
    return c.r < 0.3f && c.g > 0.7f && c.b > 0.7f;
}
// The band for green keeps orange, drawn with 0.5, apart from both red and yellow.
bool Orange(Rgb c) {
    return c.r > 0.8f && c.g > 0.35f && c.g < 0.65f && c.b < 0.2f;
}
bool White(Rgb c) {
    return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f;
}
// Fits just the frames cleared to (0.1, 0.1, 0.3); 0.02 is about five of the 255 steps of a
// channel.
bool Background(Rgb c) {
    return glm::all(glm::lessThan(glm::abs(c - Rgb(0.1f, 0.1f, 0.3f)), Rgb(0.02f)));
}

TEST_F(Windowed, DrawsEveryKindOfDrawWhereItWasAskedFor) {
    EXPECT_EQ(window->SizeInPixels(), glm::ivec2(320, 240));
    EXPECT_FALSE(window->IsPortrait());
    EXPECT_FALSE(window->PollEvents(nullptr).quitRequested);

    const MeshHandle box = renderer->CreateMesh(MeshPrimitives::Box(glm::vec3(1.5f)));
    // The light travels along -z, the way the camera looks, so the faces turned to the camera are
    // fully lit.
    renderer->SetLight({.direction = {0, 0, -1}, .colour = {1, 1, 1}, .ambient = 0.2f});
    renderer->BeginFrame({0.1f, 0.1f, 0.3f, 1}, window->SizeInPixels());
    UseFlatCamera();
    // Lit red box around pixel (80, 80); its front faces the light.
    renderer->DrawMesh(box, glm::translate(glm::mat4(1), {-2, 1, 0}), {.colour = {0.9f, 0.1f, 0.1f, 1}});
    // Green bouncing line along y = -2.5 to x = 0, then up: pixels (20…160, 220) and (160, 180…220).
    const std::array<glm::vec3, 3> line{glm::vec3(-3.5f, -2.5f, 0), glm::vec3(0, -2.5f, 0),
                                        glm::vec3(0, -1.5f, 0)};
    // A width of 0.25 is 10 pixels, so the flat part fills rows 215 to 225 and the upright part
    // columns 155 to 165. The areas sampled below stay just within them.
    renderer->DrawLine(line, 0.25f, {0.1f, 0.9f, 0.1f, 1});
    // Yellow camera-facing sprite around pixel (240, 60).
    renderer->DrawSprite({.centre = {2, 1.5f, 0}, .size = {1, 1}, .colour = {1, 0.9f, 0.1f, 1}});
    // UI: a cyan rect at the top left, an orange bar filled to half, a white title.
    renderer->DrawUiRect({.rect = {10, 10, 50, 30}, .colour = {0.1f, 0.9f, 0.9f, 1}});
    // Half of a 100 pixel bar from the left is 200 to 250; the rest up to 300 must keep showing
    // the background.
    renderer->DrawUiImage({.rect = {200, 170, 100, 50}, .colour = {1, 0.5f, 0, 1}},
                          {.method = FillMethod::Horizontal, .amount = 0.5f, .origin = FillOrigin::Left});
    const TextRun heading{"RICOCHET", {1, 1, 1, 1}};
    renderer->DrawText(std::span(&heading, 1),
                       {.fontSize = 28,
                        .fontStyle = FontStyle::Bold,
                        .horizontal = HorizontalAlignment::Centre,
                        .vertical = VerticalAlignment::Middle},
                       {130, 105, 180, 45});
    renderer->EndFrame();
    // Captured before the swap, since the back buffer's content is undefined after it.
    const std::optional<Image> frame = renderer->CapturePixels();
    window->SwapBuffers();
    ASSERT_TRUE(frame.has_value());
    ASSERT_EQ(frame->width, 320);
    ASSERT_EQ(frame->height, 240);

    EXPECT_GT(Share(*frame, {65, 65, 30, 30}, Red), 0.95f);
    EXPECT_GT(Share(*frame, {30, 216, 100, 8}, Green), 0.9f);
    EXPECT_GT(Share(*frame, {156, 185, 8, 30}, Green), 0.9f);
    EXPECT_GT(Share(*frame, {228, 48, 24, 24}, Yellow), 0.95f);
    EXPECT_GT(Share(*frame, {15, 15, 40, 20}, Cyan), 0.95f);  // top rows: the capture is not upside down
    EXPECT_GT(Share(*frame, {205, 175, 40, 40}, Orange), 0.95f);
    EXPECT_GT(Share(*frame, {255, 175, 40, 40}, Background), 0.95f);
    // Bounded on both sides: too little white means the glyphs are missing, too much means solid
    // blocks in their place. The exact share depends on the font.
    const float title = Share(*frame, {130, 105, 180, 45}, White);
    EXPECT_GT(title, 0.1f);
    EXPECT_LT(title, 0.7f);
    EXPECT_GT(Share(*frame, {130, 60, 80, 30}, Background), 0.99f);  // nothing strays into the gaps

    // The macro must expand to a string literal, as it is joined to the file name at compile time.
    const std::filesystem::path png = RENDER_TEST_OUTPUT_DIR "/render_scene.png";
    ASSERT_TRUE(Screenshot::WritePng(*frame, png));
    const std::optional<Image> written = ImageDecoder::DecodeFile(png);
    ASSERT_TRUE(written.has_value());
    // PNG is lossless, so the decoded bytes, alpha included, must equal the captured ones.
    EXPECT_EQ(written->rgba, frame->rgba);
}

TEST_F(Windowed, AUiClipCutsWhatFollowsItToItsRectUntilItIsLifted) {
    renderer->BeginFrame({0.1f, 0.1f, 0.3f, 1}, window->SizeInPixels());
    // A cyan band across the whole width, shown only in the clip at (100, 40) to (200, 120).
    renderer->SetUiClip(Rect{100, 40, 100, 80});
    // The band's rows, 60 to 100, lie within the clip's, 40 to 120, so the clip can cut it at the
    // sides alone and leaves x = 100 to 200.
    renderer->DrawUiRect({.rect = {0, 60, 320, 40}, .colour = {0.1f, 0.9f, 0.9f, 1}});
    const TextRun cut{"RICOCHET", {1, 1, 1, 1}};
    // The text's box starts at row 130, below the clip's end at 120, so not one glyph may show.
    renderer->DrawText(std::span(&cut, 1), {.fontSize = 40, .fontStyle = FontStyle::Bold}, {0, 130, 320, 60});
    // Lifted: a second band below is drawn whole.
    renderer->SetUiClip(std::nullopt);
    renderer->DrawUiRect({.rect = {0, 200, 320, 20}, .colour = {1, 0.5f, 0, 1}});
    renderer->EndFrame();
    const std::optional<Image> frame = renderer->CapturePixels();
    window->SwapBuffers();
    ASSERT_TRUE(frame.has_value());

    EXPECT_GT(Share(*frame, {102, 62, 96, 36}, Cyan), 0.99f) << "inside the clip";
    EXPECT_GT(Share(*frame, {0, 60, 98, 40}, Background), 0.99f) << "left of it";
    EXPECT_GT(Share(*frame, {202, 60, 118, 40}, Background), 0.99f) << "right of it";
    EXPECT_GT(Share(*frame, {0, 125, 320, 70}, Background), 0.99f) << "the text lies wholly below the clip";
    EXPECT_GT(Share(*frame, {0, 202, 320, 16}, Orange), 0.99f) << "after the clip is lifted";
}

TEST_F(Windowed, ReportsResizesAndQuitsAndHandsEveryEventOn) {
    // Swapping the sides turns the window from landscape to portrait, so one resize serves both
    // the event check and IsPortrait.
    SDL_SetWindowSize(window->Handle(), 240, 320);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // SDL copies the event into its queue, so a local one will do.
    SDL_PushEvent(&quit);
    int windowEvents = 0, quits = 0;
    const Window::Events events = window->PollEvents([&](const SDL_Event& e) {
        windowEvents += e.type == SDL_WINDOWEVENT;
        quits += e.type == SDL_QUIT;
    });
    EXPECT_TRUE(events.resized);
    EXPECT_TRUE(events.quitRequested);
    // One resize can raise several SDL window events, so this is a lower bound, while the quit was
    // pushed once and must arrive once.
    EXPECT_GE(windowEvents, 1);
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(window->IsPortrait());
    // The resize belongs to the poll that saw it; a second poll must not report it again.
    EXPECT_FALSE(window->PollEvents(nullptr).resized);
}

TEST_F(Windowed, ShadesByTheLightAndBlendsTranslucentMeshesOverOpaqueOnes) {
    const MeshHandle box = renderer->CreateMesh(MeshPrimitives::Box(glm::vec3(2)));
    // Light travelling towards the camera leaves the visible faces unlit, so a white box shows the
    // ambient 0.25.
    renderer->SetLight({.direction = {0, 0, 1}, .colour = {1, 1, 1}, .ambient = 0.25f});  // from behind
    renderer->BeginFrame({0, 0, 0, 1}, window->SizeInPixels());
    UseFlatCamera();
    renderer->DrawMesh(box, glm::translate(glm::mat4(1), {-2, 0, 0}), {.colour = {1, 1, 1, 1}});
    renderer->DrawMesh(box, glm::translate(glm::mat4(1), {2, 0, 0}), {.colour = {1, 1, 1, 1}, .lit = false});
    // Half-transparent blue in front of the unlit box.
    renderer->DrawMesh(box, glm::translate(glm::mat4(1), {2.5f, 0, 3}),
                       {.colour = {0, 0, 1, 0.5f}, .lit = false});
    renderer->EndFrame();
    const std::optional<Image> frame = renderer->CapturePixels();
    ASSERT_TRUE(frame.has_value());
    const Rgb inShadow = Pixel(*frame, 80, 120);
    EXPECT_NEAR(inShadow.r, 0.25f, 0.03f);  // only the ambient share
    // Pixel 250 is covered by both the blue and the white box: half of (0, 0, 1) plus half of (1,
    // 1, 1) gives (0.5, 0.5, 1).
    const Rgb blended = Pixel(*frame, 250, 120);
    EXPECT_NEAR(blended.r, 0.5f, 0.03f);
    EXPECT_NEAR(blended.b, 1.0f, 0.03f);
    // The white box spans columns 200 to 280 and the blue one starts at 220, so column 200 shows
    // white alone.
    EXPECT_NEAR(Pixel(*frame, 200, 120).r, 1.0f, 0.01f);  // unlit and uncovered
}

TEST_F(Windowed, DrawsHundredsOfMeshesInAFewCallsAndSkipsDestroyedOnes) {
    testing_support::LogCapture log;
    const MeshHandle box = renderer->CreateMesh(MeshPrimitives::Box());
    const MeshHandle ball = renderer->CreateMesh(MeshPrimitives::Sphere());
    const MeshHandle gone = renderer->CreateMesh(MeshPrimitives::Capsule());
    renderer->DestroyMesh(gone);
    renderer->BeginFrame({0, 0, 0, 1}, window->SizeInPixels());
    UseFlatCamera();
    for (int i = 0; i < 300; ++i) {
        // A grid of 20 columns and 15 rows, 0.4 apart; i / 20 is an integer division that gives
        // the row.
        const glm::mat4 at = glm::translate(glm::mat4(1), {i % 20 * 0.4f - 4, i / 20 * 0.4f - 3, 0});
        // Remainders by 3 and by 2 combine freely, so both meshes occur lit and unlit: 0 is a lit
        // ball, 1 an unlit box, 2 a lit box, 3 an unlit ball. Neighbours differ in mesh or
        // lighting, so four calls are possible just when draws are grouped regardless of their
        // order.
        renderer->DrawMesh(i % 3 == 0 ? ball : box, at, {.colour = {1, 1, 1, 1}, .lit = i % 2 == 0});
    }
    // Drawn twice on purpose: the count below shows that the complaint is logged once, not once a
    // draw, and the call count that neither draw reached GL.
    renderer->DrawMesh(gone, glm::mat4(1), {});
    renderer->DrawMesh(gone, glm::mat4(1), {});
    renderer->EndFrame();
    EXPECT_EQ(renderer->DrawCallsLastFrame(), 4);  // box and ball, lit and unlit
    EXPECT_EQ(log.Count("destroyed or unknown mesh"), 1);
    log.ExpectError("destroyed or unknown mesh");
}

}  // namespace
