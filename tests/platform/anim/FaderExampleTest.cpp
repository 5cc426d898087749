/*
 * Plays a whole screen fade, from trigger to covered screen and back. The fixture loads a fader
 * object with the cover as its child. The FadeOut trigger starts a curve on the cover's alpha, the
 * event at that clip's end calls the report component, and the report sets FadeIn, which leads the
 * animator back to Clear. The animator runs on unscaled time, so the fade keeps its pace while the
 * test slows the game.
 */
#include <gtest/gtest.h>

#include "AnimationFixture.h"
#include "platform/object/GameObject.h"
#include "platform/time/Time.h"

using namespace platform;

namespace {

// The shape the scene fader's content takes: "FadeOut" covers the screen in half a second of real time
// and reports full cover through OnFadeCompleted; "FadeIn", set by that report, uncovers it again.
constexpr const char* kFader = R"({
  "parameters": [{"name": "FadeOut", "type": "Trigger"}, {"name": "FadeIn", "type": "Trigger"}],
  "defaultState": "Clear",
  "states": [{"name": "Clear", "clip": "Clear"}, {"name": "FadeOut", "clip": "FadeOut"},
             {"name": "FadeIn", "clip": "FadeIn"}],
  "transitions": [
    {"from": "Clear", "to": "FadeOut", "conditions": [{"parameter": "FadeOut", "mode": "Set"}]},
    {"from": "FadeOut", "to": "FadeIn", "exitTime": 1, "conditions": [{"parameter": "FadeIn", "mode": "Set"}]},
    {"from": "FadeIn", "to": "Clear", "exitTime": 1}],
  "clips": [
    {"name": "Clear", "length": 1, "loop": true,
     "curves": [{"path": "Cover", "component": "FadeCover", "field": "color.a", "keys": [[0, 0]]}]},
    {"name": "FadeOut", "length": 0.5,
     "curves": [{"path": "Cover", "component": "FadeCover", "field": "color.a", "keys": [[0, 0], [0.5, 1]]}],
     "events": [{"time": 0.5, "operation": "OnFadeCompleted"}]},
    {"name": "FadeIn", "length": 0.5,
     "curves": [{"path": "Cover", "component": "FadeCover", "field": "color.a", "keys": [[0, 1], [0.5, 0]]}]}]})";

class FadeCover : public Component {
public:
    Color color{0.0f, 0.0f, 0.0f, 0.0f};

    template <class V>
    void Fields(V& v) {
        // This name is the first part of the curves' field color.a.
        v("color", color);
    }
};

/// Stands in for the fader's companion: counts the reports and uncovers, as the completion step does.
class FadeReport : public Component {
public:
    int completed = 0;
    double realTime = 0.0;

    // Called from within the animator's step as the FadeOut clip ends. The trigger stays pending
    // until the next frame, whose transition test also finds exit time 1 reached.
    void OnFadeCompleted() {
        ++completed;
        realTime = Time::unscaledTime();
        GetComponent<Animator>()->SetTrigger("FadeIn");
    }
};

class FaderExample : public anim_testing::AnimationFixture {
protected:
    // The base constructor has already registered Animator; the two types here must follow before
    // the scene that names them is loaded.
    FaderExample() {
        registry.Register<FadeCover>("FadeCover");
        registry.Register<FadeReport>("FadeReport")
            .Operation("OnFadeCompleted", &FadeReport::OnFadeCompleted);
        WriteResource("Fader/Controller", kFader);
        LoadSceneText(R"({"objects": [
          {"id": "Fader", "name": "Fader", "components": [
            {"type": "Animator", "fields": {"Controller": "Fader/Controller", "updateMode": "UnscaledTime"}},
            {"type": "FadeReport"}]},
          {"id": "Cover", "name": "Cover", "parent": "Fader", "components": [{"type": "FadeCover"}]}]})");
        // These pointers belong to the scene just loaded, so a test that uses them must not spawn
        // another.
        animator = GameObject::Find("Fader")->GetComponent<Animator>();
        report = animator->GetComponent<FadeReport>();
        cover = GameObject::Find("Cover")->GetComponent<FadeCover>();
    }

    Animator* animator = nullptr;
    FadeReport* report = nullptr;
    FadeCover* cover = nullptr;
};

}  // namespace

TEST_F(FaderExample, CoversReportsFullCoverAndUncoversInRealTimeWhileTheGameIsPaused) {
    // At this scale the test's 66 frames add up to 0.011 s of game time, so a fade on the game
    // clock would barely start.
    Time::SetTimeScale(0.01f);
    Step(5);
    EXPECT_TRUE(animator->IsInState("Clear"));
    EXPECT_FLOAT_EQ(cover->color.a, 0.0f);

    animator->SetTrigger("FadeOut");
    // The first of these frames both switches and plays, so 15 frames make 0.25 s, half the clip.
    Step(15);
    EXPECT_TRUE(animator->IsInState("FadeOut"));
    EXPECT_NEAR(cover->color.a, 0.5f, 1e-5f);
    EXPECT_EQ(report->completed, 0);

    // The fade reaches 0.5 s in its 30th frame; with the five before it, that is 35/60 s of real
    // time.
    Step(15);
    EXPECT_EQ(report->completed, 1) << "full cover is reported once";
    EXPECT_NEAR(report->realTime, 35.0 / 60.0, 1e-6);
    EXPECT_FLOAT_EQ(cover->color.a, 1.0f);

    // The first frame enters FadeIn and the thirtieth completes its clip; the exit is taken one
    // frame later.
    Step(30);
    EXPECT_TRUE(animator->IsInState("FadeIn"));
    EXPECT_NEAR(cover->color.a, 0.0f, 1e-5f);
    Step();
    EXPECT_TRUE(animator->IsInState("Clear"));
    EXPECT_EQ(report->completed, 1);
    EXPECT_FALSE(log.Contains("", LogLevel::Warning));
}
