#include <gtest/gtest.h>

#include "Game.h"
#include "platform/object/GameObject.h"
#include "platform/object/Template.h"
#include "showcase/ShowcaseKeeper.h"
#include "showcase/ShowcasePulse.h"
#include "showcase/ShowcaseTicker.h"
#include "showcase/ShowcaseWanderer.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class Showcase : public testing_support::EngineFixture {
protected:
    Showcase() : EngineFixture(GameAssets()) {
        app::RegisterAllComponents(registry);
        auto scene = Template::Read(assetsDir() / "Scenes/Showcase.json", "Scenes/Showcase.json");
        engine().LoadSceneNow(*scene, "Showcase");
    }
};

}  // namespace

TEST_F(Showcase, RunsItsTimersRoutinesAndKeptReloadWithoutErrors) {
    StepSeconds(2.9);
    EXPECT_EQ(Object::FindObjectOfType<app::ShowcaseTicker>()->ticks(), 2);
    EXPECT_GE(Object::FindObjectOfType<app::ShowcaseWanderer>()->legs(), 1);
    EXPECT_TRUE(log.Contains("Showcase: delayed call after 2.5"));
    EXPECT_EQ(Object::FindObjectOfType<app::ShowcasePulse>()->pulses(), 3) << "the clip's event at 0.5 s of each 1 s loop";
    EXPECT_TRUE(log.Contains("pulse 1 at glow 1.00"));

    StepSeconds(0.5);  // the keeper reloads the scene at 3 s
    ASSERT_NE(app::ShowcaseKeeper::Instance(), nullptr);
    EXPECT_EQ(app::ShowcaseKeeper::Instance()->scenesSeen(), 1);
    EXPECT_EQ(Object::FindObjectsOfType<app::ShowcaseKeeper>().size(), 1u) << "the reloaded copy removed itself";
    EXPECT_EQ(Object::FindObjectOfType<app::ShowcaseTicker>()->ticks(), 0) << "a fresh scene";
    EXPECT_FALSE(log.Contains("", LogLevel::Error));
    EXPECT_FALSE(log.Contains("", LogLevel::Warning));
}
