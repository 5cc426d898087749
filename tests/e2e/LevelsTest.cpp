#include <string>

#include <glm/geometric.hpp>

#include <gtest/gtest.h>

#include "Game.h"
#include "LevelBot.h"
#include "gameplay/controller/TVK_GameController.h"
#include "gameplay/shooter/FollowCamera.h"
#include "gameplay/shooter/LevelBuilder.h"
#include "gameplay/shooter/LevelMap.h"
#include "gameplay/shooter/LevelMapLoader.h"
#include "platform/input/Camera.h"
#include "platform/input/InputSystem.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/object/Object.h"
#include "platform/object/Resources.h"
#include "platform/object/Template.h"
#include "platform/render/Light.h"
#include "support/EngineFixture.h"

namespace e2e {
namespace {

using namespace platform;
using VantrelInteractive::Tavrik::TVK_GameController;

std::string MapPath(int level) {
    return level == 0 ? "Ricochet/Levels/Survival"
                      : "Ricochet/Levels/Level" + std::string(level < 10 ? "0" : "") + std::to_string(level);
}

class LevelsTest : public testing_support::EngineFixture, public testing::WithParamInterface<int> {
protected:
    LevelsTest() : EngineFixture(GameAssets()) { app::RegisterAllComponents(registry); }

    void Build(int level) {
        GameObject* holder = GameObject::Create("Game Controller");
        holder->SetTag("GameController");
        controller = holder->AddComponent<TVK_GameController>();
        GameObject* player = Object::Instantiate(*Resources::Load<Template>("Ricochet/Characters/Player"));
        controller->Players.push_back({});
        controller->Players.back().PlayerObject.Reset(player);
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Camera>();
        camera->AddComponent<Ricochet::FollowCamera>();
        GameObject::Create("Sun")->AddComponent<Light>();
        auto* loader = GameObject::Create("Level Maps")->AddComponent<Ricochet::LevelMapLoader>();
        loader->Maps = {MapPath(level)};
        loader->ClickSprite.Reset(GameObject::Create("Destination Marker"));
        loader->Awake();
        control = player->GetComponent<Ricochet::CharacterController>();
        player->transform().SetPosition(controller->Levels[0].PrimaryPlayer.SpawnPoint->position());
        player->transform().SetRotation(controller->Levels[0].PrimaryPlayer.SpawnPoint->rotation());
        Step(2);
    }

    void Tap(glm::vec3 ground) {
        const glm::vec3 screen = Camera::main()->WorldToScreenPoint(ground);
        auto& input = engine().Service<InputSystem>();
        input.Feed(PointerEvent{PointerEvent::Kind::Down, 0, glm::vec2(screen)});
        Step();
        input.Feed(PointerEvent{PointerEvent::Kind::Up, 0, glm::vec2(screen)});
        Step();
    }

    TVK_GameController* controller = nullptr;
    Ricochet::CharacterController* control = nullptr;
};

TEST_P(LevelsTest, EveryLevelBuildsItsNavigationMeshAndIsWonByMovesAndShots) {
    Build(GetParam());
    ASSERT_TRUE(controller->Levels[0].LevelObject) << "the map loads";
    engine().Service<NavigationSystem>().EnsureMesh();
    ASSERT_NE(engine().Service<NavigationSystem>().mesh(), nullptr);
    LevelBot bot(*control, [this](int frames) { Step(frames); }, [this](glm::vec3 at) { Tap(at); });
    const int enemies = controller->Levels[0].LevelsEnemies;
    const double seconds = controller->Levels[0].Minutes * 60 + controller->Levels[0].Seconds;
    EXPECT_TRUE(bot.KillEveryEnemy(seconds)) << bot.shots() << " shots, " << bot.moves() << " moves";
    StepSeconds(2.5);
    EXPECT_EQ(controller->numberOfEnemies, enemies);
    EXPECT_GT(enemies, 0);
}

// The promises every level makes: the first threat is seen before it shoots, and the reward bands pay
// something for any share of time left.
TEST_P(LevelsTest, EveryLevelStartsFairAndItsBandsCoverTheWholeTime) {
    const auto map = Resources::Load<Ricochet::LevelMap>(MapPath(GetParam()));
    ASSERT_TRUE(map);
    const glm::vec3 spawn = Ricochet::LevelBuilder::CellCentre(*map, map->Find('P').front());
    for (int row = 0; row < map->height(); ++row) {
        for (int column = 0; column < map->width(); ++column) {
            const char cell = map->At({column, row});
            if (cell != 'E' && !Ricochet::LevelMap::IsPatroller(cell)) continue;
            const glm::vec3 enemy = Ricochet::LevelBuilder::CellCentre(*map, {column, row});
            EXPECT_GE(glm::distance(enemy, spawn), 8.0f) << "enemy at column " << column << ", row " << row;
        }
    }
    float covered = -1.0f;
    for (const auto& band : map->rewards) {
        EXPECT_EQ(band.from, covered + 1.0f) << "bands follow each other without gaps";
        covered = band.to;
    }
    EXPECT_EQ(covered, 100.0f);
    ASSERT_TRUE(map->seconds);
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, LevelsTest, testing::Range(0, 11),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("Survival") : "Level" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace e2e
