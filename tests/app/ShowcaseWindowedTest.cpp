#include <gtest/gtest.h>

#include <SDL.h>

#include "WindowedFixture.h"
#include "platform/object/Template.h"
#include "platform/storage/ImageDecoder.h"

using namespace platform;

namespace {

using Rgb = glm::vec3;

class ShowcaseWindowed : public WindowedFixture {};

TEST_F(ShowcaseWindowed, TheTenthFrameOfTheShowcaseDrawsTheFloorWalkersLaserAndUi) {
    const std::filesystem::path shot = dataDir() / "showcase.png";
    // The first frame sets the GL up (a third of a second on llvmpipe in a debug build); a sixth of a
    // second of the loop after it keeps the test short.
    options.frames = 10;
    options.screenshots = {app::CommandLine::Screenshot{10, shot.string()}};
    if (!Open()) GTEST_SKIP() << "no offscreen GL window here: " << SDL_GetError();
    engine().LoadSceneNow(*Template::Read(assetsDir() / "Scenes/Showcase.json", "Showcase"), "Showcase");
    ASSERT_EQ(run->Run(), 0);
    const std::optional<Image> image = ImageDecoder::DecodeFile(shot);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, 1280);

    // The sage floor in front of the emitter, where no walker goes.
    EXPECT_GT(Share(*image, {610, 470, 120, 30}, [](Rgb c) { return c.g > c.r && c.g > c.b && c.g > 0.55f; }),
              0.9f);
    // The coral walker near its start at the back left, and the laser's red-pink beam leaving the emitter
    // in the middle, whichever way it points.
    EXPECT_GT(
        Share(*image, {270, 100, 120, 130},
              [](Rgb c) { return c.r > 0.6f && c.g > 0.2f && c.g < 0.45f && c.b > 0.12f && c.b < 0.35f; }),
        0.05f);
    EXPECT_GT(Share(*image, {620, 228, 80, 80},
                    [](Rgb c) { return c.r > 0.85f && c.g < 0.3f && c.b > 0.2f && c.b < 0.5f; }),
              0.003f);
    // The title's panel top left: mostly its dark blue, with light letters on it.
    const glm::ivec4 title{44, 36, 420, 40};
    EXPECT_GT(Share(*image, title, [](Rgb c) { return c.b > c.r + 0.1f && c.r < 0.35f; }), 0.5f);
    EXPECT_GT(Share(*image, title, [](Rgb c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; }), 0.05f);
    // The scrolled list on the right: its rows' blue, and the gold of the pictures on them.
    const glm::ivec4 list{892, 280, 340, 290};
    EXPECT_GT(Share(*image, list, [](Rgb c) { return c.b > c.r + 0.15f && c.g > 0.35f; }), 0.3f);
    EXPECT_GT(Share(*image, list, [](Rgb c) { return c.r > 0.8f && c.g > 0.65f && c.b < 0.5f; }), 0.01f);
}

}  // namespace
