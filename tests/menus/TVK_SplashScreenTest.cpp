/*
 * Runs a splash scene with a three-second wait and checks that it plays its sound, waits in real
 * time and then fades to the next scene.
 */
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "core/GameManager.h"
#include "platform/time/Time.h"

namespace menus_testing {
namespace {

using VantrelInteractive::Tavrik::GameManager;
using VantrelInteractive::Tavrik::Scenes;

class SplashTest : public ScreenFixture {
protected:
    SplashTest() {
        WriteScene("MainMenu", R"({"objects": [{"id": "Menu"}]})");
        LoadSceneText(SceneWithSound(R"({"id": "Splash", "components": [{"type": "TVK_SplashScreen",
            "fields": {"NextScene": "MainMenu", "WaitTime": 3}}]})"),
                      "SplashScreen");
    }
};

TEST_F(SplashTest, PlaysTheJingleWaitsInRealTimeThenFadesToTheNextScene) {
    Step();
    EXPECT_EQ(ClipOf(Effects()), "GameSplash");
    // With the game clock stopped, a wait counted in scaled time would not end, so reaching the
    // menu proves that real time is used.
    platform::Time::SetTimeScale(0.0f);
    StepSeconds(2.9);
    EXPECT_EQ(Scene(), "SplashScreen");
    EXPECT_FLOAT_EQ(Cover(), 0.0f) << "nothing fades before the wait is over";
    // 2.9 seconds have passed, so the limit of one more second covers the last 0.1 of the wait and
    // the fade out.
    const int frames = StepUntilScene("MainMenu", 1.0);
    EXPECT_GT(frames, 0) << "a stopped game clock does not hold the splash";
    EXPECT_FLOAT_EQ(Cover(), 1.0f) << "the menu comes in behind the cover";
    EXPECT_EQ(GameManager::Instance().SessionStartScene, Scenes::SplashScreen);
}

}  // namespace
}  // namespace menus_testing
