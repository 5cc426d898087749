/*
 * Plays the Showcase scene headless and checks its parts against each other: timers, walkers,
 * laser, music, list and buttons. The fixture loads the scene once, and the scene's keeper loads
 * it again at 3 s, which replaces the other objects. Tests that run longer therefore step past the
 * reload before they take references, while the short ones finish before it. Clicks go through the
 * UI system, so they are refused where a player could not reach the control either.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include <glm/geometric.hpp>

#include "Game.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/native/Alert.h"
#include "platform/native/ApplicationExit.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/object/GameObject.h"
#include "platform/object/Resources.h"
#include "platform/object/Template.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"
#include "showcase/ShowcaseCrowd.h"
#include "showcase/ShowcaseKeeper.h"
#include "showcase/ShowcaseLaser.h"
#include "showcase/ShowcaseList.h"
#include "showcase/ShowcasePulse.h"
#include "showcase/ShowcaseTicker.h"
#include "showcase/ShowcaseWalker.h"
#include "showcase/ShowcaseWanderer.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

/// The game's Showcase scene, headless.
class Showcase : public testing_support::EngineFixture {
protected:
    // Components are registered and services started before the scene loads, since the scene's
    // objects are built from the registered types.
    Showcase() : EngineFixture(GameAssets()) {
        app::RegisterAllComponents(registry);
        app::StartServices(engine());
        auto scene = Template::Read(assetsDir() / "Scenes/Showcase.json", "Scenes/Showcase.json");
        engine().LoadSceneNow(*scene, "Showcase");
    }

    /// Past the keeper's reload of the scene at 3 s, so the checks see the scene it reloaded.
    void StepPastReload() {
        StepSeconds(3.1);
        ASSERT_EQ(app::ShowcaseKeeper::Instance()->scenesSeen(), 1);
    }

    static GameObject& Object(std::string_view name) {
        GameObject* found = GameObject::Find(name);
        if (found == nullptr) ADD_FAILURE() << "no object named " << name;
        return *found;
    }
    static std::vector<app::ShowcaseWalker*> Walkers() {
        return Object::FindObjectsOfType<app::ShowcaseWalker>();
    }
    static std::string Label(std::string_view name) { return Object(name).GetComponent<Text>()->text; }

    UiSystem& ui() { return engine().Service<UiSystem>(); }
};

TEST_F(Showcase, RunsItsTimersRoutinesAndKeptReloadWithoutErrors) {
    // Stops just short of the reload at 3 s: the call at 2.5 s has been made, and the clip's event
    // has fired at 0.5, 1.5 and 2.5 s.
    StepSeconds(2.9);
    EXPECT_EQ(Object::FindObjectOfType<app::ShowcaseTicker>()->ticks(), 2);
    EXPECT_GE(Object::FindObjectOfType<app::ShowcaseWanderer>()->legs(), 1);
    EXPECT_TRUE(log.Contains("Showcase: delayed call after 2.5"));
    EXPECT_EQ(Object::FindObjectOfType<app::ShowcasePulse>()->pulses(), 3)
        << "the clip's event at 0.5 s of each 1 s loop";
    EXPECT_TRUE(log.Contains("pulse 1 at glow 1.00"));

    StepSeconds(0.5);  // the keeper reloads the scene at 3 s
    ASSERT_NE(app::ShowcaseKeeper::Instance(), nullptr);
    EXPECT_EQ(app::ShowcaseKeeper::Instance()->scenesSeen(), 1);
    // The scene file brings a keeper of its own on the second load, so two would stand here if the
    // newcomer stayed.
    EXPECT_EQ(Object::FindObjectsOfType<app::ShowcaseKeeper>().size(), 1u)
        << "the reloaded copy removed itself";
    // Had the old ticker lived through the reload, it would still show its two ticks.
    EXPECT_EQ(Object::FindObjectOfType<app::ShowcaseTicker>()->ticks(), 0) << "a fresh scene";
    EXPECT_EQ(Walkers().size(), 4u) << "the reloaded content is all there once";
    EXPECT_TRUE(log.Contains("Navigation mesh built")) << "and has its own navigation mesh";
    EXPECT_FALSE(log.Contains("", LogLevel::Error));
    // With no authors' server beside it, the start-up sync's requests fail, which is warned.
    EXPECT_TRUE(std::ranges::none_of(log.Lines(), [](const auto& line) {
        // Any warning with another beginning fails the test.
        return line.level == LogLevel::Warning && !line.text.starts_with("Web request ");
    }));
}

TEST_F(Showcase, WalkersReachTheirPointsOnTheMesh) {
    StepPastReload();
    StepSeconds(4.5);
    ASSERT_NE(engine().Service<NavigationSystem>().mesh(), nullptr);
    const auto walkers = Walkers();
    ASSERT_EQ(walkers.size(), 4u);
    for (const app::ShowcaseWalker* walker : walkers) {
        // Also guards the next line, which reads the last arrival without asking whether there is
        // one.
        ASSERT_GE(walker->arrivals(), 1) << walker->name();
        const glm::vec3 reached = *walker->lastArrival();
        EXPECT_NEAR(reached.y, 0.0f, 0.3f) << walker->name() << " arrived on the floor's top";
        // Larger than any distance in the level, so a walker without points fails the check below.
        float nearest = 1e9f;
        for (const glm::vec3& point : walker->Points)
            nearest = std::min(nearest, glm::distance(reached, point));
        EXPECT_LT(nearest, 0.6f) << walker->name() << " arrived at one of its points";
    }
}

TEST_F(Showcase, TheTurningLaserEndsAtWhatItsRayHits) {
    StepPastReload();
    // Taken after the reload, because the laser of the first scene is gone by then.
    const auto& laser = *Object::FindObjectOfType<app::ShowcaseLaser>();
    const LineRenderer& line = *laser.GetComponent<LineRenderer>();
    std::set<std::string> met;
    // 180 frames are 3 s, so the beam turns about 0.67 degrees per frame and is checked at each
    // small step.
    for (int frame = 0; frame < 180; ++frame) {
        Step();
        ASSERT_NE(laser.hit().gameObject(), nullptr) << "the level is closed: the ray always meets something";
        ASSERT_EQ(line.positionCount(), 2);
        // Line and hit are compared within the same frame: a line drawn from the previous frame's
        // ray would end beside the new point.
        EXPECT_LT(glm::distance(line.GetPosition(1), laser.hit().point), 1e-4f);
        EXPECT_LT(
            glm::distance(line.GetPosition(0), laser.transform().position() + glm::vec3(0, laser.Height, 0)),
            1e-4f);
        met.insert(laser.hit().gameObject()->name());
    }
    EXPECT_GE(met.size(), 3u) << "turning 120 degrees in 3 s it meets several things";
    EXPECT_EQ(Label("Laser Text"), "Laser hits " + laser.hit().gameObject()->name());
}

TEST_F(Showcase, TheButtonHaltsTheWalkersAndSendsThemOnAgain) {
    StepPastReload();
    // Gives the walkers time to be under way, so that the halt has something to stop.
    StepSeconds(0.5);
    ASSERT_TRUE(ui().Click(Object("PauseButton")));
    EXPECT_EQ(Label("Pause Label"), "Walk on");
    StepSeconds(1.5);  // braking
    std::vector<glm::vec3> halted;
    // Positions are matched by index later on, which relies on the search returning the walkers in
    // the same order each time.
    for (const auto* walker : Walkers()) halted.push_back(walker->transform().position());
    StepSeconds(1.0);
    for (std::size_t i = 0; i < halted.size(); ++i)
        EXPECT_LT(glm::distance(Walkers()[i]->transform().position(), halted[i]), 0.01f)
            << Walkers()[i]->name();

    ASSERT_TRUE(ui().Click(Object("PauseButton")));
    EXPECT_EQ(Label("Pause Label"), "Pause walkers");
    StepSeconds(1.0);
    // Counts the walkers more than 0.3 units from where they halted; each comparison adds 0 or 1.
    int moved = 0;
    for (std::size_t i = 0; i < halted.size(); ++i)
        moved += glm::distance(Walkers()[i]->transform().position(), halted[i]) > 0.3f;
    EXPECT_GE(moved, 3) << "all but one resting at a point walk on";
}

TEST_F(Showcase, TheMusicPlaysAndTheSliderSetsItsMixerVolume) {
    Step();
    // The slider's changes are read through this pointer, so loading by name has to give the mixer
    // the scene itself uses.
    const auto mixer = Resources::Load<AudioMixer>("Showcase/Mixer");
    ASSERT_NE(mixer, nullptr);
    const AudioSource& music = *Object("Music").GetComponent<AudioSource>();
    EXPECT_TRUE(music.isPlaying());
    EXPECT_TRUE(music.loop());
    const NullAudioBackend& device = *engine().Service<AudioSystem>().headless();
    EXPECT_FLOAT_EQ(*mixer->GetFloat("MusicVolume"), 0.8f) << "the slider's value, applied at the start";
    // The source's own volume times the slider's: 0.8 × 0.8 = 0.64. After the tap below, the
    // second factor alone changes, giving 0.2.
    EXPECT_NEAR(device.AppliedGain(music.voice()), 0.8f * 0.8f, 1e-4f);

    // A tap a quarter of the way along the slider's track.
    const Rect track = RectTransform::ScreenRectOf(Object("Handle Area"));
    // Screen rects count y down from the top, pointer positions up from the bottom: a track
    // centred 100 below the top is tapped at y 620.
    const glm::vec2 at{track.x + track.width * 0.25f, 720.0f - (track.y + track.height * 0.5f)};
    ui().PointerDown(at);
    ui().PointerUp(at);
    EXPECT_NEAR(*mixer->GetFloat("MusicVolume"), 0.25f, 0.01f);
    // The mixer holds the new value at once; the device is checked after a frame has passed it on.
    Step();
    EXPECT_NEAR(device.AppliedGain(music.voice()), 0.8f * 0.25f, 0.01f);
    EXPECT_NEAR(*mixer->GetFloat("SFXVolume"), 1.0f, 1e-6f) << "the other group is left alone";
}

TEST_F(Showcase, TheNativeButtonsOpenAnAlertAndQuit) {
    Step();
    ASSERT_TRUE(ui().Click(Object("AlertButton")));
    Alert* alert = Alert::Top();
    ASSERT_NE(alert, nullptr);
    EXPECT_FALSE(ui().Click(Object("QuitButton"))) << "the alert is modal";
    ASSERT_TRUE(ui().Click(*alert->Button("Close")));
    // The click refused under the alert must not have left a quit request behind.
    EXPECT_FALSE(ApplicationExit::Requested());
    Step();
    ASSERT_TRUE(ui().Click(Object("QuitButton")));
    EXPECT_EQ(ApplicationExit::Requested(), 0);
}

TEST_F(Showcase, TheListFillsItsScrollViewWithRowsAndARowDropsAMarkerWhereItSays) {
    Step(2);
    const Transform& content = Object("List Content").transform();
    ASSERT_EQ(content.childCount(), 12);
    const Rect viewport = RectTransform::ScreenRectOf(Object("List Viewport"));
    // Keeps the previous row's picture for comparison; the first row has none to compare with.
    // After the loop it is the last row's.
    std::shared_ptr<const Image> picture;
    for (int i = 0; i < content.childCount(); ++i) {
        const GameObject& row = *content.GetChild(i)->gameObject();
        EXPECT_EQ(row.name(), "Row " + std::to_string(i + 1));
        const Rect rect = RectTransform::ScreenRectOf(row);
        // The 8 units are the left and right padding together.
        EXPECT_FLOAT_EQ(rect.width, viewport.width - 8) << "rows fill the width inside the padding";
        if (i > 0) {
            const Rect above = RectTransform::ScreenRectOf(*content.GetChild(i - 1)->gameObject());
            EXPECT_FLOAT_EQ(rect.y, above.y + above.height + 8) << "8 units below the row above";
        }
        const auto* icon = row.transform().Find("Icon")->gameObject()->GetComponent<UiImage>();
        ASSERT_TRUE(icon->picture()) << row.name();
        // Compares pointers, not pixels, so equal pictures decoded twice would fail.
        if (picture) {
            EXPECT_EQ(icon->picture(), picture) << "decoded once, shared by every row";
        }
        picture = icon->picture();
    }
    EXPECT_TRUE(std::filesystem::exists(dataDir() / "Showcase" / "Badge.png")) << "read from the data folder";
    EXPECT_EQ(picture->width, 40);

    const auto* list = Object::FindObjectOfType<app::ShowcaseList>();
    ASSERT_EQ(list->markersDropped(), 1) << "one marker stands from the start";
    // Finding the marker by name is clear at this point because just one exists.
    EXPECT_NEAR(glm::distance(Object("Marker").transform().position(), list->FirstMarker), 0.0f, 1e-4f);

    // The list starts scrolled: the first row lies above the viewport, cut off and out of reach.
    EXPECT_LT(RectTransform::ScreenRectOf(Object("Row 1")).y, viewport.y);
    EXPECT_FALSE(ui().Click(Object("Row 1")));
    // A refused click must not drop a marker either.
    EXPECT_EQ(list->markersDropped(), 1);
    ASSERT_TRUE(ui().Click(Object("Row 5")));
    EXPECT_EQ(list->markersDropped(), 2);
    bool placed = false;
    // Both markers now bear the same name, so a search by name could return the first one; the
    // loop looks at every object instead. Row n puts its marker n - 1 steps from the first place,
    // four for row 5.
    for (const auto& object : engine().objects()) {
        if (object->name() == "Marker")
            placed = placed || glm::distance(object->transform().position(),
                                             list->FirstMarker + 4.0f * list->MarkerStep) < 1e-4f;
    }
    EXPECT_TRUE(placed) << "the fifth row's marker stands four steps on";
}

}  // namespace
