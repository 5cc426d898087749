/*
 * Checks the screen fader from request to clear screen: LoadScene() darkens the cover, the scene
 * changes in the frame the cover is full, and the cover then lifts. The tests step the engine
 * frame by frame and read the alpha of the cover's image, the active scene's name and the
 * subscriptions left in OnSceneLoaded. They also take the fader through overlapping requests, a
 * lost subscriber, a duplicate of itself and a missing layout.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "GameCoreFixture.h"
#include "core/FadeSystem.h"
#include "core/GameManager.h"
#include "platform/native/Screen.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"

using namespace VantrelInteractive::Tavrik;
using platform::GameObject;
using platform::LogLevel;

namespace {

// Kept outside the watcher because the watcher is already destroyed when the test reads the count.
int lateCalls = 0;

/// A screen that waits for the fader's cover and is gone before it comes.
class CoverWatcher final : public platform::Component {
public:
    // The watcher never unsubscribes, so it is up to the event to leave it out once it is
    // destroyed.
    void Awake() override { FadeSystem::Instance()->OnSceneLoaded.Add(this, &CoverWatcher::Covered); }

private:
    void Covered() { ++lateCalls; }
};

class Fader : public game_testing::GameCoreFixture {
protected:
    Fader() {
        // Both target scenes must exist as files before a test asks for them by name; the active
        // scene starts as SplashScreen.
        WriteScene("MainMenu", R"({"objects": [{"id": "Menu"}]})");
        WriteScene("LevelSelection", R"({"objects": [{"id": "Levels"}]})");
        LoadSceneText(R"({"objects": [{"id": "Splash"}]})", "SplashScreen");
    }

    FadeSystem& fader() {
        // The first read of the game manager makes the fader, so it has to come before
        // FadeSystem::Instance() is dereferenced. Later calls return the same fader.
        GameManager::Instance();
        return *FadeSystem::Instance();
    }
    // Needs a fader with its layout loaded, since the image is dereferenced unchecked; the test
    // that removes the layout stays away from it.
    platform::UiImage& CoverImage() {
        return *fader().gameObject()->GetComponentInChildren<platform::UiImage>();
    }
    float Cover() { return CoverImage().color.a; }
    std::string Scene() const { return platform::SceneManager::GetActiveScene().name; }

    /// Steps until the screen is fully covered, at most a second of real time; the frames taken.
    int StepUntilCovered() {
        // It steps before it looks, so the result is at least 1 on success. The -1 after 60 frames
        // fails the callers' checks for a positive count.
        for (int frame = 1; frame <= 60; ++frame) {
            Step();
            if (Cover() >= 1.0f) return frame;
        }
        return -1;
    }
};

}  // namespace

TEST_F(Fader, CoversLoadsTheSceneAndUncoversInRealTime) {
    FadeSystem& f = fader();
    EXPECT_FLOAT_EQ(Cover(), 0.0f);
    platform::Time::SetTimeScale(0.01f);  // the fade keeps its pace while the game is slowed
    f.LoadScene("MainMenu");
    // The test subscribed nothing, so the one entry is the fader's own completion step.
    EXPECT_EQ(f.OnSceneLoaded.Count(), 1);

    const int frames = StepUntilCovered();
    // At 60 frames a second, 0.4 s is 24 frames; the limits allow six either way. Were the fade
    // slowed by the time scale of 0.01, the cover would not fill within the 60 frames.
    EXPECT_GE(frames, 18);
    EXPECT_LE(frames, 30) << "about 0.4 s of real time";
    EXPECT_EQ(Scene(), "MainMenu") << "loaded in the frame the screen was covered";
    EXPECT_NE(GameObject::Find("Menu"), nullptr);
    EXPECT_FALSE(f.SceneName);
    EXPECT_TRUE(f.OnSceneLoaded.Empty());

    // The cover lifts at once, over the fade's own 0.4 s: no black is held on top of it.
    StepSeconds(0.2);
    // After 0.2 s of the 0.4 s the alpha should be near one half. The next 0.25 s bring the total
    // to 0.45 s, just past the end.
    EXPECT_GT(Cover(), 0.2f);
    EXPECT_LT(Cover(), 0.8f);
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(Cover(), 0.0f);
    EXPECT_EQ(FadeSystem::Instance(), &f) << "the fader is kept across the load";
    EXPECT_TRUE(f.fadeAnim->IsInState("Clear"));
    EXPECT_FALSE(log.Contains("", LogLevel::Error));
    EXPECT_FALSE(log.Contains("", LogLevel::Warning));
}

TEST_F(Fader, WithoutASceneItOnlyFadesOutAndIn) {
    for (const std::optional<std::string>& none :
         {std::optional<std::string>{}, std::optional<std::string>{""}}) {
        SCOPED_TRACE(none ? "an empty name" : "no name");
        // Both passes use the same fader, so the second also shows that a fade without a scene
        // leaves it ready for another.
        FadeSystem& f = fader();
        f.LoadScene(none);
        EXPECT_GT(StepUntilCovered(), 0);
        StepSeconds(1.2);
        EXPECT_FLOAT_EQ(Cover(), 0.0f);
        EXPECT_EQ(Scene(), "SplashScreen");
        EXPECT_NE(GameObject::Find("Splash"), nullptr);
        EXPECT_FALSE(log.Contains("", LogLevel::Error));
    }
}

TEST_F(Fader, TwoCallsBeforeFullCoverLoadTheLaterSceneOnceAndEndUncovered) {
    FadeSystem& f = fader();
    f.LoadScene("MainMenu");
    // Five frames are about 0.08 s, well short of the 0.4 s to full cover, so the second request
    // meets a fade still under way. It adds a second completion step and replaces the scene name.
    Step(5);
    f.LoadScene("LevelSelection");
    EXPECT_EQ(f.OnSceneLoaded.Count(), 2);
    EXPECT_EQ(f.SceneName, "LevelSelection");

    EXPECT_GT(StepUntilCovered(), 0);
    EXPECT_TRUE(f.OnSceneLoaded.Empty()) << "the completion step ran twice";
    EXPECT_EQ(Scene(), "LevelSelection");
    EXPECT_EQ(GameObject::Find("Menu"), nullptr);
    StepSeconds(1.5);
    EXPECT_FLOAT_EQ(Cover(), 0.0f) << "the second request does not cover the screen again";
    EXPECT_TRUE(f.fadeAnim->IsInState("Clear"));
}

TEST_F(Fader, AScreenDestroyedBeforeTheCoverIsNotCalled) {
    FadeSystem& f = fader();
    lateCalls = 0;
    auto* watcher = GameObject::Create("Watcher");
    watcher->AddComponent<CoverWatcher>();
    f.LoadScene("MainMenu");
    // Destroyed after the fade began but before the cover is full. The Step() lets the destruction
    // take effect, after which only the fader's own step is counted.
    platform::Object::Destroy(watcher);
    Step();
    EXPECT_EQ(f.OnSceneLoaded.Count(), 1);
    EXPECT_GT(StepUntilCovered(), 0);
    EXPECT_EQ(lateCalls, 0);
    EXPECT_EQ(Scene(), "MainMenu");
    EXPECT_TRUE(f.OnSceneLoaded.Empty());
}

TEST_F(Fader, ASecondFaderDestroysItselfAndTheFirstKeepsWorking) {
    FadeSystem& first = fader();
    ASSERT_NO_FATAL_FAILURE(LoadSceneText(
        R"({"objects": [{"id": "Extra", "components": [{"type": "FadeSystem"}]}]})", "SplashScreen"));
    // The extra fader removes itself, and its object is gone from lookups only after a frame.
    Step();
    EXPECT_EQ(GameObject::Find("Extra"), nullptr);
    EXPECT_EQ(FadeSystem::Instance(), &first);
    first.LoadScene("MainMenu");
    EXPECT_GT(StepUntilCovered(), 0);
    EXPECT_EQ(Scene(), "MainMenu");
}

TEST_F(Fader, APortraitScreenGetsThePortraitLayout) {
    // The orientation is set before the first fader() call, because the layout is picked when the
    // fader is made. Upside down counts as portrait too.
    platform::Screen::SetOrientation(platform::ScreenOrientation::PortraitUpsideDown);
    EXPECT_NE(fader().transform().Find("Fader (Portrait)"), nullptr);
}

TEST_F(Fader, WithoutItsLayoutScenesStillChangeWithoutAFade) {
    // The fixture copied the layouts in, so they are removed before the fader is made and looks
    // for them.
    std::filesystem::remove_all(assetsDir() / "Resources" / "VantrelInteractive" / "FadeSystem");
    FadeSystem& f = fader();
    EXPECT_TRUE(log.Contains("Fader (Landscape)' not found", LogLevel::Warning));
    log.ExpectError("FadeSystem: the layout");
    EXPECT_FALSE(f.fadeAnim);
    f.LoadScene("MainMenu");
    // With no cover to wait for, a single frame is enough for the scene to change.
    Step();
    EXPECT_EQ(Scene(), "MainMenu");
    EXPECT_TRUE(f.OnSceneLoaded.Empty());
}

TEST_F(Fader, TheCoverFillsTheScreenAndLetsTouchesThrough) {
    // The button's anchors span its parent and its size delta is zero, so it fills the screen and
    // lies under the point tested below.
    ASSERT_NO_FATAL_FAILURE(LoadSceneText(R"({"objects": [
      {"id": "Menu", "components": [{"type": "Canvas", "fields": {"sortingOrder": 100}}]},
      {"id": "Play", "name": "Play", "parent": "Menu", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"type": "Image"}, {"type": "Button"}]}]})",
                                          "SplashScreen"));
    fader().LoadScene(std::nullopt);
    ASSERT_GT(StepUntilCovered(), 0);
    const platform::Rect cover = platform::RectTransform::ScreenRectOf(*CoverImage().gameObject());
    EXPECT_FLOAT_EQ(cover.x, 0.0f);
    EXPECT_FLOAT_EQ(cover.y, 0.0f);
    EXPECT_FLOAT_EQ(cover.width, 1280.0f);
    EXPECT_FLOAT_EQ(cover.height, 720.0f);
    EXPECT_EQ(engine().Service<platform::UiSystem>().Raycast({640, 360}), GameObject::Find("Play"))
        << "even a full cover takes no touch, so a clear one never blocks the game";
    EXPECT_FALSE(log.Contains("", LogLevel::Warning));
}
