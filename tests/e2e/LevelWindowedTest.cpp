/*
 * Draws shipped levels in a real window and checks the captured picture by the share of its pixels
 * that pass a colour test, which tolerates small shifts in drawing. A test sets its options, opens
 * the window, builds the level, steps until the moment it wants and then captures. Where colours
 * cannot tell enough, the tests read the scene instead: an enemy's tilt and fade, the aim line's
 * points, or the cards' rectangles against the characters' projected positions. Where no window
 * can be opened, the tests skip.
 */
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>

#include <SDL.h>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "LevelBot.h"
#include "LevelFixture.h"
#include "WindowedRun.h"
#include "gameplay/shooter/AICharacterControl.h"
#include "gameplay/shooter/LaserControl.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/RectTransform.h"

namespace e2e {
namespace {

using namespace platform;
using Rgb = glm::vec3;

/// A level in a window on SDL's offscreen driver. The pictures are kept in $RICOCHET_SCREENSHOTS when
/// that names a folder, to be looked at.
class LevelWindowedTest : public LevelFixture {
protected:
    // The 1 overwrites a driver already set in the environment. The window is created later, in
    // Open, so the setting is in place by then.
    LevelWindowedTest() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    // `options` is read here, so a test must choose portrait before calling this. False means that
    // no window came up, and the callers then skip.
    bool Open() {
        window = app::WindowedRun::Open(engine(), options);
        return window != nullptr;
    }
    // The picture is written to disk before any check on it, so a failing test still leaves it to
    // be looked at. Without the environment variable it goes to the fixture's data folder.
    Image Capture(const char* name) {
        std::optional<Image> image = engine().Service<RenderSystem>().renderer().CapturePixels();
        EXPECT_TRUE(image);
        if (!image) return {};
        const char* folder = std::getenv("RICOCHET_SCREENSHOTS");
        const std::filesystem::path file =
            (folder != nullptr ? std::filesystem::path(folder) : dataDir()) / name;
        Screenshot::WritePng(*image, file);
        return *image;
    }
    // The share of pixels that pass `test`, from 0 to 1, with alpha ignored and channels scaled
    // from bytes to 0–1. In a 1280 by 720 picture of 921600 pixels, a share of 0.0005 is about 461
    // pixels.
    static float Share(const Image& image, bool (*test)(Rgb)) {
        int hits = 0;
        for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4)
            hits += test(Rgb(image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]) / 255.0f);
        return static_cast<float>(hits) / static_cast<float>(image.width * image.height);
    }
    // The lead of red over blue is what makes it warm: white and greys have none and fail.
    static bool Floor(Rgb c) { return c.r > 0.6f && c.g > 0.5f && c.b > 0.35f && c.r > c.b + 0.1f; }
    static bool Laser(Rgb c) { return c.r > 0.85f && c.g < 0.35f && c.b < 0.35f; }
    // Yellow: the high green keeps out the red that Laser accepts, so a beam that rests on no
    // enemy does not count.
    static bool OnTarget(Rgb c) { return c.r > 0.85f && c.g > 0.75f && c.b < 0.45f; }
    // Compares channels with each other, not with fixed levels, so shade matters less: (0.1, 0.5,
    // 0.45) passes, and so does the same colour at half brightness. The sky's 0.55, 0.68, 0.80
    // fails, as its green leads red by only 0.13.
    static bool Teal(Rgb c) { return c.g > c.r + 0.15f && c.b > c.r + 0.1f; }
    static bool Card(Rgb c) { return c.r > 0.9f && c.g > 0.95f && c.b > 0.88f; }

    app::CommandLine options;
    // Being a member of the derived fixture, it is destroyed before anything the base fixtures
    // hold, so the window goes first.
    std::unique_ptr<app::WindowedRun> window;
};

class EveryLevelWindowedTest : public LevelWindowedTest,
                               public testing::WithParamInterface<std::tuple<int, bool>> {
protected:
    // A narrow match: on one channel alone, 0.03 is about 7 steps of 255.
    static bool Sky(Rgb c) { return glm::distance(c, Rgb(0.55f, 0.68f, 0.80f)) < 0.03f; }
};

// Ground round the arena fills what the arena does not; the floor is most of the rest.
TEST_P(EveryLevelWindowedTest, TheArenaFillsTheWindowWithGroundAndNoSky) {
    const auto [level, upright] = GetParam();
    options.portrait = upright;
    if (!Open()) GTEST_SKIP() << "no offscreen GL window here: " << SDL_GetError();
    Build(level);
    control->SingleTapfunction();
    Step(10);
    // Level and orientation are both in the file name, so the runs do not overwrite each other's
    // pictures.
    const Image image =
        Capture(("level-" + std::to_string(level) + (upright ? "-upright" : "-sideways") + ".png").c_str());
    EXPECT_LT(Share(image, Sky), 0.01f);
    EXPECT_GT(Share(image, Floor), upright ? 0.15f : 0.3f);
    // About 92 pixels of 921600: the player is small in a view that takes in the arena.
    EXPECT_GT(Share(image, Teal), 0.0001f) << "the teal player";
}

// Range leaves out its end, so this covers survival and levels 1 to 10, each in both orientations:
// 22 tests. Level 11 has its own tests below.
INSTANTIATE_TEST_SUITE_P(ShippedLevels, EveryLevelWindowedTest,
                         testing::Combine(testing::Range(0, 11), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<int, bool>>& info) {
                             const int level = std::get<0>(info.param);
                             return (level == 0 ? std::string("Survival") : "Level" + std::to_string(level)) +
                                    (std::get<1>(info.param) ? "Upright" : "Sideways");
                         });

// On level 1 the enemy already stands in the line of the starting heading, so raising the stance
// is enough to turn the laser to its on-target colour, with no bot to aim.
TEST_F(LevelWindowedTest, ALevelInPlayShowsTheFloorThePlayerAndTheLaserOnTheEnemy) {
    if (!Open()) GTEST_SKIP() << "no offscreen GL window here: " << SDL_GetError();
    Build(1);
    control->SingleTapfunction();
    Step(30);
    const Image image = Capture("level-in-play.png");
    EXPECT_GT(Share(image, Floor), 0.3f) << "the warm floor fills the view";
    EXPECT_GT(Share(image, Teal), 0.0003f) << "the teal player";
    EXPECT_GT(Share(image, OnTarget), 0.0005f) << "the laser in its on-target colour";
}

TEST_F(LevelWindowedTest, UprightTheCameraRisesSoTheEnemyAheadStaysInView) {
    options.portrait = true;
    if (!Open()) GTEST_SKIP() << "no offscreen GL window here: " << SDL_GetError();
    Build(1);
    control->SingleTapfunction();
    Step(30);
    const Image image = Capture("portrait.png");
    // Shows that the portrait option took effect; the shares below could also be met by a sideways
    // picture.
    ASSERT_EQ(image.width, 720);
    EXPECT_GT(Share(image, Floor), 0.25f);
    EXPECT_GT(Share(image, OnTarget), 0.0005f) << "the laser reaches the enemy on screen";
}

TEST_F(LevelWindowedTest, AKillFlashesTheMuzzleAndTheEnemyFalls) {
    if (!Open()) GTEST_SKIP() << "no offscreen GL window here: " << SDL_GetError();
    Build(1);
    control->SingleTapfunction();
    Step(10);
    control->FireBtn();
    // Three quarters of a second after the shot the body is on its way down but can still be found
    // by name.
    Step(45);
    Capture("kill.png");
    GameObject* enemy = GameObject::Find("Enemy");
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->tag(), "Untagged");
    // The height of the model's up vector is the cosine of its tilt: 1 when upright and 0.5 at 60
    // degrees, so the body must have tipped further than that.
    EXPECT_LT(enemy->transform().Find("Model")->up().y, 0.5f) << "tipping over";
    StepSeconds(1.0);
    Capture("kill-fading.png");
    // Read through the pointer found earlier, so the body must still exist 105 frames after the
    // shot, half faded but not yet removed.
    const auto* torso = enemy->transform().Find("Model/Torso")->gameObject()->GetComponent<MeshRenderer>();
    EXPECT_LT(torso->color().a, 0.5f) << "fading before it goes";
}

TEST_F(LevelWindowedTest, ABounceShotDrawsTheAimLineOffTheWall) {
    if (!Open()) GTEST_SKIP() << "no offscreen GL window here: " << SDL_GetError();
    Build(3);
    control->SingleTapfunction();
    Step(5);
    // The bot gets stepping and tapping as callbacks because both belong to the fixture.
    LevelBot bot(
        *control, [this](int frames) { Step(frames); }, [this](glm::vec3 at) { TapGround(at); });
    ASSERT_TRUE(bot.AimAtAnEnemy());
    // The bot aims by running the updates by hand, without a frame, so frames must pass before the
    // picture shows the new heading.
    Step(2);
    const Image image = Capture("bounce.png");
    // Three points are the start, one bounce and the end.
    EXPECT_GE(control->GetComponent<Ricochet::LaserControl>()->lr->positionCount(), 3)
        << "one bounce at least";
    EXPECT_GT(Share(image, OnTarget), 0.0005f);
}

// The floor colour asks for red above 0.6, so a floor darkened by the backdrop no longer counts.
// Level 1 in play must show over 0.3 of it; here less than 0.05 may remain.
TEST_F(LevelWindowedTest, TheTutorialsFirstCardShowsOverItsBackdropWithTheTurnPadLifted) {
    if (!Open()) GTEST_SKIP() << "no offscreen GL window here: " << SDL_GetError();
    Build(11);
    StepSeconds(0.6);
    const Image image = Capture("tutorial-card.png");
    EXPECT_GT(Share(image, Card), 0.1f) << "the card";
    EXPECT_LT(Share(image, Floor), 0.05f) << "the floor darkened behind the backdrop";
}

class TutorialCardsWindowedTest : public LevelWindowedTest, public testing::WithParamInterface<bool> {};

// The cards explain what the player and the enemy do: neither may stand under one, upright or sideways.
TEST_P(TutorialCardsWindowedTest, EveryCardStandsClearOfBothCharacters) {
    options.portrait = GetParam();
    if (!Open()) GTEST_SKIP() << "no offscreen GL window here: " << SDL_GetError();
    Build(11);
    Step();
    const auto* enemy = Object::FindObjectOfType<Ricochet::AICharacterControl>();
    ASSERT_NE(enemy, nullptr);
    const GameObject* tutorial = GameObject::Find("Tutorial");
    ASSERT_NE(tutorial, nullptr);
    // World points project with y measured from the bottom, while the cards' rectangles run from
    // the top, so y is flipped: at a height of 720, a point at 700 becomes 20, near the top edge.
    const float height = static_cast<float>(engine().settings().screenHeight);
    // The cards are measured where the layout puts them, without stepping through the tutorial to
    // bring each one up.
    for (const std::string name : {"Tutorial Move Card", "Tutorial Aim Card", "Tutorial Fire Card"}) {
        SCOPED_TRACE(name);
        const Transform* card = tutorial->transform().Find("Tutorial Panel/" + name);
        ASSERT_NE(card, nullptr);
        const Rect rect = RectTransform::ScreenRectOf(*card->gameObject());  // from the top left
        for (const Transform* character : {&control->transform(), &enemy->transform()}) {
            for (const float lift : {0.0f, 1.0f, 2.0f}) {  // feet, middle, head
                const glm::vec3 at =
                    Camera::main()->WorldToScreenPoint(character->position() + glm::vec3(0.0f, lift, 0.0f));
                const float y = height - at.y;
                // A point on the card's edge counts as covered. EXPECT lets the loops go on, so
                // one run reports every overlap among the 18 checks: three cards, two characters,
                // three heights.
                EXPECT_FALSE(at.x >= rect.x && at.x <= rect.x + rect.width && y >= rect.y &&
                             y <= rect.y + rect.height)
                    << character->gameObject()->name() << " at " << at.x << ", " << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, TutorialCardsWindowedTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Upright") : std::string("Sideways");
                         });

}  // namespace
}  // namespace e2e
