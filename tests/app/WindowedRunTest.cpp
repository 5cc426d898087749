/*
 * Drives the game's windowed loop for a few frames on an offscreen window and checks what it
 * leaves behind: exit code, frame count, screen size, orientation and PNG files. A test sets
 * `options` before Open(), which hands them to the window and then loads the scene; Run() goes on
 * until the frame limit or a quit event. Where no GL window can be made, the tests skip instead of
 * failing.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <SDL.h>

#include "Game.h"
#include "WindowedRun.h"
#include "platform/audio/AudioComponents.h"
#include "platform/native/Screen.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/RenderSystem.h"
#include "platform/storage/ImageDecoder.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

/// The game's windowed loop on SDL's offscreen driver, on a scene of a camera looking at a red box.
class WindowedRunTest : public testing_support::EngineFixture {
protected:
    WindowedRunTest() {
        // The driver has to be chosen before SDL starts its video, and the last argument makes it
        // replace a value already in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        RegisterRenderComponents(registry);
        RegisterAudioComponents(registry);
        app::StartServices(engine());
    }

    /// Opens the window for `options` and loads the scene; false when this machine has no GL window.
    bool Open() {
        run = app::WindowedRun::Open(engine(), options);
        if (!run) return false;
        LoadSceneText(R"({"objects": [
          {"id": "Cam", "name": "Camera", "tag": "MainCamera", "position": [0, 0, -4], "components": [{"type": "Camera"}]},
          {"id": "Box", "name": "Box", "scale": [2, 2, 2], "components": [{"type": "MeshRenderer", "fields": {"color": "#FF0000", "lit": false}}]}]})");
        return true;
    }

    app::CommandLine options;
    // Being a member of the derived class, the run is destroyed before the base fixture.
    std::unique_ptr<app::WindowedRun> run;
    std::filesystem::path shot = dataDir() / "shot.png";
};

TEST_F(WindowedRunTest, APortraitRunLaysOutPortraitAndWritesTheFrameAskedFor) {
    options.portrait = true;
    options.frames = 3;
    const std::filesystem::path first = dataDir() / "first.png";
    // The later frame comes first in the list, so the test also shows that the order of the
    // requests does not matter.
    options.screenshots = {app::CommandLine::Screenshot{2, shot.string()},
                           app::CommandLine::Screenshot{1, first.string()}};
    if (!Open()) GTEST_SKIP() << "no offscreen GL window here: " << SDL_GetError();
    EXPECT_TRUE(engine().Service<RenderSystem>().drawing());
    EXPECT_EQ(run->Run(), 0);
    EXPECT_TRUE(std::filesystem::exists(first)) << "each screenshot asked for is written";
    EXPECT_EQ(engine().clock().frameCount, 3u);
    EXPECT_EQ(engine().settings().screenWidth, 720);
    EXPECT_EQ(engine().settings().screenHeight, 1280);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);

    const std::optional<Image> image = ImageDecoder::DecodeFile(shot);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 720);
    EXPECT_EQ(image->height, 1280);
    // Row 640, column 360, four bytes a pixel: the middle of the 720 by 1280 picture, where the
    // unlit box shows plain red. The loose limits below leave room for rounding.
    const std::uint8_t* centre = &image->rgba[(640u * 720u + 360u) * 4];
    EXPECT_GT(centre[0], 240);
    EXPECT_LT(centre[1], 20);

    run.reset();
    EXPECT_FALSE(engine().Service<RenderSystem>().drawing()) << "the GL renderer went with its window";
}

TEST_F(WindowedRunTest, TheScreenFollowsTheWindowsDrawableSize) {
    options.frames = 1;
    if (!Open()) GTEST_SKIP() << "no offscreen GL window here: " << SDL_GetError();
    EXPECT_EQ(engine().settings().screenWidth, 1280);
    // The resize comes after Open() took 1280 as the width, so the single frame of Run() has to
    // pick up the new size.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 640, 480);
    EXPECT_EQ(run->Run(), 0);
    EXPECT_EQ(engine().settings().screenWidth, 640);
    EXPECT_EQ(engine().settings().screenHeight, 480);
}

TEST_F(WindowedRunTest, ClosingTheWindowEndsTheRunCleanly) {
    if (!Open()) GTEST_SKIP() << "no offscreen GL window here: " << SDL_GetError();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Queued before the loop starts, the quit is taken before any frame is counted, hence a frame
    // count of 0.
    SDL_PushEvent(&quit);
    EXPECT_EQ(run->Run(), 0);
    EXPECT_EQ(engine().clock().frameCount, 0u);
}

TEST_F(WindowedRunTest, AScreenshotOfAFrameNeverReachedFailsTheRun) {
    options.frames = 2;
    // Frame 5 lies beyond the limit of 2, so the request is still open when the loop ends and
    // Run() returns 1.
    options.screenshots = {app::CommandLine::Screenshot{5, shot.string()}};
    if (!Open()) GTEST_SKIP() << "no offscreen GL window here: " << SDL_GetError();
    EXPECT_EQ(run->Run(), 1);
    log.ExpectError("Screenshot of frame 5 was not written");
    EXPECT_FALSE(std::filesystem::exists(shot));
}

}  // namespace
