#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "gameplay/shooter/LevelBuilder.h"
#include "gameplay/shooter/LevelMap.h"
#include "platform/object/Resources.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace e2e {
namespace {

using namespace platform;

/// Every HUD element that stays on the screen during play.
const char* const kHud[] = {"Health",        "Enemy Counter", "Game Timer",
                            "Objective",     "Pause Button",  "Settings Button",
                            "Player 1 Turn", "Player 1 Aim",  "Player 1 Fire"};

constexpr float kHeadHeight = 1.8f;

struct Screen {
    int width;
    int height;
};

/// Each level on a phone held sideways and upright: every cell a character can stand on, the spawn, the
/// enemies and their patrol points among them, is drawn on the screen, feet and head, clear of the HUD;
/// and the top of the picture is ground, not sky.
class FramingTest : public LevelFixture, public testing::WithParamInterface<std::tuple<int, Screen>> {
protected:
    void SetUp() override {
        const auto [level, screen] = GetParam();
        engine().SetScreenSize(screen.width, screen.height);
        Build(level);
        Step(2);
        camera = Camera::main();
        ASSERT_NE(camera, nullptr);
        map = Resources::Load<Ricochet::LevelMap>(MapPath(level));
        ASSERT_TRUE(map);
        const auto& root = level == 0 ? controller->SurvivalLevel.LevelObject : record().LevelObject;
        ASSERT_TRUE(root);
        origin = root->transform().position();
    }

    /// What, if anything, hides or loses this point of the world; empty when it is in plain view.
    std::string Trouble(glm::vec3 world) const {
        const glm::vec3 screen = camera->WorldToScreenPoint(world);
        const auto [level, size] = GetParam();
        if (screen.z <= 0.0f || screen.x < 0.0f || screen.y < 0.0f || screen.x > size.width ||
            screen.y > size.height)
            return "off the screen";
        const float down = static_cast<float>(size.height) - screen.y;  // UI rects run top-down
        for (const char* name : kHud) {
            const GameObject* element = GameObject::Find(name);
            if (element == nullptr) continue;
            const Rect rect = RectTransform::ScreenRectOf(*element);
            if (screen.x >= rect.x && screen.x <= rect.x + rect.width && down >= rect.y &&
                down <= rect.y + rect.height)
                return std::string("under ") + name;
        }
        return {};
    }

    Camera* camera = nullptr;
    std::shared_ptr<const Ricochet::LevelMap> map;
    glm::vec3 origin{0.0f};
};

TEST_P(FramingTest, EveryPlaceACharacterCanStandIsInViewClearOfTheHudUnderNoSky) {
    for (int row = 0; row < map->height(); ++row) {
        for (int column = 0; column < map->width(); ++column) {
            const char cell = map->At({column, row});
            if (cell == '#' || cell == 'B' || cell == '/' || cell == '\\') continue;
            const glm::vec3 feet = origin + Ricochet::LevelBuilder::CellCentre(*map, {column, row});
            for (const glm::vec3 point : {feet, feet + glm::vec3(0.0f, kHeadHeight, 0.0f)}) {
                const std::string trouble = Trouble(point);
                EXPECT_EQ(trouble, "") << "'" << cell << "' at column " << column << ", row " << row
                                       << (point.y > feet.y ? ", head" : ", feet");
            }
        }
    }
    const auto [level, size] = GetParam();
    for (const float x : {0.0f, static_cast<float>(size.width)}) {
        const Ray ray = camera->ScreenPointToRay({x, static_cast<float>(size.height)});
        EXPECT_LT(ray.direction.y, 0.0f) << "the top corners look down on the ground";
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, FramingTest,
                         testing::Combine(testing::Range(0, 11),
                                          testing::Values(Screen{1280, 720}, Screen{720, 1280})),
                         [](const testing::TestParamInfo<std::tuple<int, Screen>>& info) {
                             const int level = std::get<0>(info.param);
                             const Screen screen = std::get<1>(info.param);
                             return (level == 0 ? std::string("Survival") : "Level" + std::to_string(level)) +
                                    (screen.width > screen.height ? "Sideways" : "Upright");
                         });

}  // namespace
}  // namespace e2e
