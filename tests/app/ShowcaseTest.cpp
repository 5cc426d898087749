#include <gtest/gtest.h>

#include "Game.h"
#include "platform/object/GameObject.h"
#include "platform/object/Template.h"
#include "showcase/ShowcaseKeeper.h"
#include "showcase/ShowcaseTicker.h"
#include "showcase/ShowcaseWanderer.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class Showcase : public testing_support::EngineFixture {
protected:
    Showcase() {
        app::RegisterAllComponents(registry);
        const std::filesystem::path source = RICOCHET_SOURCE_DIR "/assets/Scenes/Showcase.json";
        std::filesystem::create_directories(assetsDir() / "Scenes");
        std::filesystem::copy_file(source, assetsDir() / "Scenes/Showcase.json");
        auto scene = Template::Read(source, "Scenes/Showcase.json");
        engine().LoadSceneNow(*scene, "Showcase");
    }
};

}  // namespace

TEST_F(Showcase, RunsItsTimersRoutinesAndKeptReloadWithoutErrors) {
    StepSeconds(2.9);
    EXPECT_EQ(Object::FindObjectOfType<app::ShowcaseTicker>()->ticks(), 2);
    EXPECT_GE(Object::FindObjectOfType<app::ShowcaseWanderer>()->legs(), 1);
    EXPECT_TRUE(log.Contains("Showcase: delayed call after 2.5"));

    StepSeconds(0.5);  // the keeper reloads the scene at 3 s
    ASSERT_NE(app::ShowcaseKeeper::Instance(), nullptr);
    EXPECT_EQ(app::ShowcaseKeeper::Instance()->scenesSeen(), 1);
    EXPECT_EQ(Object::FindObjectsOfType<app::ShowcaseKeeper>().size(), 1u) << "the reloaded copy removed itself";
    EXPECT_EQ(Object::FindObjectOfType<app::ShowcaseTicker>()->ticks(), 0) << "a fresh scene";
    EXPECT_FALSE(log.Contains("", LogLevel::Error));
    EXPECT_FALSE(log.Contains("", LogLevel::Warning));
}
