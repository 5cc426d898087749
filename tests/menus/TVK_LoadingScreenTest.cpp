/*
 * Checks the timing of the loading screen: the bar holds at zero through the delay, then rises,
 * and the next scene comes in under the fader's cover. Each test opens a small scene built from
 * JSON text, with either the bar or the icon chosen, and steps time past the delay until the
 * active scene changes.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScreenFixture.h"
#include "core/GameManager.h"
#include "menus/TVK_LoadingScreen.h"
#include "platform/object/GameObject.h"

namespace menus_testing {
namespace {

using VantrelInteractive::Tavrik::GameManager;
using VantrelInteractive::Tavrik::Scenes;
using VantrelInteractive::Tavrik::TVK_LoadingScreen;

// `type` is spliced between two raw strings as the LoadingType field. The fill starts at 0.5, so a
// zero after opening shows that the screen itself reset it.
std::string LoadingScene(const std::string& type) {
    return ScreenFixture::ScreenScene(
        R"(
      {"id": "Canvas", "components": [{"type": "Canvas"}]},
      {"id": "Bar", "name": "Bar", "parent": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
      {"id": "Fill", "parent": "Bar", "components": [{"type": "RectTransform"},
        {"type": "Image", "fields": {"type": "Filled", "fillAmount": 0.5}}]},
      {"id": "Icon", "name": "Icon", "parent": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
      {"id": "Loading", "components": [{"type": "TVK_LoadingScreen", "fields": {"DelayTime": 3, "LoadingType": ")" +
        type + R"(", "LoadingBar": "Bar", "LoadingBarFill": "Fill", "LoadingIcon": "Icon"}}]})");
}

class LoadingTest : public ScreenFixture {
protected:
    LoadingTest() {
        WriteScene("GamePlay", R"({"objects": [{"id": "Level"}]})");
        // Names the scene to go to before the loading screen opens; the constructor has already
        // written a one-object scene under that name.
        GameManager::Instance().NextSceneToLoad = Scenes::GamePlay;
    }
    void Open(const std::string& type) {
        LoadSceneText(LoadingScene(type), "LoadingScreen");
        Step();
        // Fill reads through this pointer, so the tests call it only while the loading scene is
        // active.
        screen = platform::Object::FindObjectOfType<TVK_LoadingScreen>();
    }
    float Fill() const { return screen->LoadingBarFill->fillAmount; }

    TVK_LoadingScreen* screen = nullptr;
};

TEST_F(LoadingTest, TheBarWaitsForTheDelayThenRisesAndTheSceneAppearsBehindTheCover) {
    Open("Bar");
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->LoadingBar->activeSelf());
    EXPECT_FALSE(screen->LoadingIcon->activeSelf());
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    EXPECT_TRUE(log.Contains("Placement not defined for LoadingScreen in TVKSettings !"));
    StepSeconds(2.9);
    EXPECT_FLOAT_EQ(Fill(), 0.0f) << "nothing moves before the delay is over";
    EXPECT_FALSE(screen->Async);
    // About 3.4 s have now passed against a delay of 3, so the load has begun and the bar is
    // moving.
    StepSeconds(0.5);
    ASSERT_TRUE(screen->Async);
    EXPECT_GT(Fill(), 0.0f);
    EXPECT_EQ(Scene(), "LoadingScreen");

    // The load is instant, yet the screen stays for the rest of the bar's rise and the fader's cover:
    // together about a second, and nothing held beyond them.
    const int frames = StepUntilScene("GamePlay", 10.0);
    // At 60 frames per second the bounds mean between 0.5 and 1.5 s. A scene that never arrives
    // gives -1 and fails here too.
    ASSERT_GT(frames, 30);
    EXPECT_LT(frames, 90);
    EXPECT_FLOAT_EQ(Cover(), 1.0f) << "the gameplay scene comes in behind the cover";
    EXPECT_FALSE(Sound().Initialized) << "the music switch to the gameplay loop has begun";
    StepSeconds(1.5);
    EXPECT_EQ(ClipOf(Music()), "GamePlayMusic");
    EXPECT_FLOAT_EQ(Cover(), 0.0f);
}

TEST_F(LoadingTest, WithTheIconTheHiddenBarStillDecidesWhenTheSceneComesIn) {
    Open("Icon");
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->LoadingBar->activeSelf());
    EXPECT_TRUE(screen->LoadingIcon->activeSelf());
    // Past the 3 s delay the fill must rise even though the bar is hidden.
    StepSeconds(3.5);
    EXPECT_GT(Fill(), 0.0f);
    EXPECT_GT(StepUntilScene("GamePlay", 10.0), 0);
}

}  // namespace
}  // namespace menus_testing
