/*
 * Moves, switches and removes bodies in a physics world and checks the trigger events that the
 * following step returns. Most tests share the fixture's volume and visitor: they change a pose or
 * a state, step, and let ExpectOnly compare the single event. Together they pin that an event
 * marks a change of overlap and comes once, however short the step and whatever made the overlap
 * begin or end.
 */
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using platform::BodyId;
using platform::BodyKind;
using platform::TriggerEvent;
using Phase = TriggerEvent::Phase;

// The two owner numbers differ, so an event that swapped trigger and visitor would fail in
// ExpectOnly.
constexpr std::uint64_t kVolumeOwner = 100;
constexpr std::uint64_t kVisitorOwner = 200;

/// A trigger cube of half size 1 at the origin and a kinematic ball of radius 0.5 parked outside it.
class TriggerTest : public PhysicsFixture {
protected:
    void SetUp() override {
        volume = world.CreateBox(Desc({0, 0, 0}, BodyKind::Trigger, 0, kVolumeOwner), glm::vec3(1.0f));
        visitor = world.CreateSphere(Desc({5, 0, 0}, BodyKind::Kinematic, 0, kVisitorOwner), 0.5f);
        ASSERT_TRUE(StepFrames(1).empty());
    }

    void MoveVisitorTo(float x) {
        // With y and z at zero, x alone decides contact: the cube's face at 1 plus the ball's
        // radius of 0.5 makes them touch at 1.5.
        platform::Pose pose;
        pose.position = {x, 0.0f, 0.0f};
        world.SetPose(visitor, pose);
    }

    void ExpectOnly(std::span<const TriggerEvent> events, Phase phase) {
        // Fatal, because events[0] below must not be read from an empty span. It ends this helper
        // alone; the calling test carries on.
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].phase, phase);
        EXPECT_EQ(events[0].trigger, volume);
        EXPECT_EQ(events[0].other, visitor);
        EXPECT_EQ(events[0].triggerOwner, kVolumeOwner);
        EXPECT_EQ(events[0].otherOwner, kVisitorOwner);
    }

    BodyId volume;
    BodyId visitor;
};

TEST_F(TriggerTest, EnterOnceStaySilentExitOnce) {
    MoveVisitorTo(0.5f);
    ExpectOnly(StepFrames(1), Phase::Entered);
    MoveVisitorTo(0.2f);
    EXPECT_TRUE(StepFrames(10).empty());
    MoveVisitorTo(4.0f);
    ExpectOnly(StepFrames(1), Phase::Exited);
    EXPECT_TRUE(StepFrames(10).empty());
}

TEST_F(TriggerTest, EnterAndExitComeInTheStepTheSurfacesMeetAndPart) {
    // Bounds are fattened and cached contacts linger; only an exact test gets these right.
    MoveVisitorTo(1.52f);
    // At 1.52 a gap of 0.02 remains, at 1.49 the shapes overlap by 0.01, and at 1.51 they are 0.01
    // apart again.
    EXPECT_TRUE(StepFrames(1).empty());
    MoveVisitorTo(1.49f);
    ExpectOnly(StepFrames(1), Phase::Entered);
    MoveVisitorTo(1.51f);
    ExpectOnly(StepFrames(1), Phase::Exited);
}

TEST_F(TriggerTest, StepShorterThanASubStepStillReports) {
    // A 120 Hz frame: every other frame Bullet runs no sub-step and no collision pass of its own.
    MoveVisitorTo(0.0f);
    ExpectOnly(world.Step(kFrame / 2.0f), Phase::Entered);
    MoveVisitorTo(5.0f);
    // Even a step of zero length compares overlaps, so the exit does not wait for simulated time
    // to pass.
    ExpectOnly(world.Step(0.0f), Phase::Exited);
}

TEST_F(TriggerTest, ExitWhenTheBodyInsideIsDisabledOrRemoved) {
    for (bool remove : {false, true}) {
        SCOPED_TRACE(remove ? "removed" : "disabled");
        MoveVisitorTo(0.0f);
        ExpectOnly(StepFrames(1), Phase::Entered);
        remove ? world.Remove(visitor) : world.SetEnabled(visitor, false);
        ExpectOnly(StepFrames(1), Phase::Exited);
        EXPECT_TRUE(StepFrames(3).empty());
        // The visitor's id names no body after removal, so nothing below may use it. That is why
        // the removing round comes last.
        if (remove) break;
        world.SetEnabled(visitor, true);
        ExpectOnly(StepFrames(1), Phase::Entered);
        MoveVisitorTo(5.0f);
        ExpectOnly(StepFrames(1), Phase::Exited);
    }
}

TEST_F(TriggerTest, ChangingKindOrLayerInsideIsNeitherExitNorEntry) {
    // A rag doll switched on inside an enemy's detection volume is still the same body, still there.
    MoveVisitorTo(0.0f);
    ExpectOnly(StepFrames(1), Phase::Entered);
    world.SetLayer(visitor, 8);
    EXPECT_TRUE(StepFrames(1).empty());
    // Once simulated, the ball may start to fall, but one frame moves it far less than the 1.5 it
    // would need to leave.
    world.SetKind(visitor, BodyKind::Simulated);
    EXPECT_TRUE(StepFrames(1).empty());
}

TEST_F(TriggerTest, DisabledVolumeReportsTheExitOfWhatWasInside) {
    MoveVisitorTo(0.0f);
    ExpectOnly(StepFrames(1), Phase::Entered);
    // The ball never moves here: switching the volume off ends the overlap, and switching it on
    // finds the ball again as a new entry.
    world.SetEnabled(volume, false);
    ExpectOnly(StepFrames(1), Phase::Exited);
    world.SetEnabled(volume, true);
    ExpectOnly(StepFrames(1), Phase::Entered);
}

TEST_F(TriggerTest, MovingVolumeFindsAndLeavesAStandingBody) {
    // An enemy's detection volume travels with the enemy.
    platform::Pose pose;
    // At x = 4 the cube spans 3 to 5 and the standing ball reaches down to 4.5, so they overlap.
    // Back at the origin the cube ends at 1, well clear of it.
    pose.position = {4.0f, 0.0f, 0.0f};
    world.SetPose(volume, pose);
    ExpectOnly(StepFrames(1), Phase::Entered);
    pose.position = {0.0f, 0.0f, 0.0f};
    world.SetPose(volume, pose);
    ExpectOnly(StepFrames(1), Phase::Exited);
}

TEST_F(TriggerTest, StaticAndSleepingSimulatedBodiesAreSeen) {
    const BodyId crate = world.CreateBox(Desc({0.0f, 0.5f, 0.0f}, BodyKind::Static, 0, 7), glm::vec3(0.3f));
    const auto first = StepFrames(1);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].other, crate);
    EXPECT_EQ(first[0].phase, Phase::Entered);
    // A ball resting on the crate inside the volume falls asleep and must not seem to leave.
    world.CreateSphere(Desc({0.0f, 2.0f, 0.0f}, BodyKind::Simulated, 0, 8), 0.2f);
    // The ball starts with its underside at 1.8, above the cube's top at 1. The crate's top is at
    // 0.5 + 0.3 = 0.8, so the ball comes to rest with its centre near 1.0, half inside. Exactly
    // one event in 300 frames rules out a false exit, and also a second entry for the crate.
    const auto later = StepFrames(300);
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0].otherOwner, 8u);
    EXPECT_EQ(later[0].phase, Phase::Entered);
}

TEST_F(TriggerTest, FallingBodyPassesThroughAndIsReportedInTheFramesItArrivesAndLeaves) {
    world.CreateBox(Desc({0.0f, -5.0f, 0.0f}), {10.0f, 0.5f, 10.0f});
    constexpr float kRadius = 0.25f;
    const BodyId ball = world.CreateSphere(Desc({0.0f, 3.0f, 0.0f}, BodyKind::Simulated, 0, 9), kRadius);
    int inside = 0;
    for (int frame = 0; frame < 180; ++frame) {
        const auto events = StepFrames(1);
        const float y = world.GetPose(ball)->position.y;
        // Predicts the overlap from the height after the step: the ball spans y - 0.25 to y +
        // 0.25, so it is inside from y = 1.25 down to y = -1.25. An event is due just in the
        // frames where this value flips.
        const int nowInside = (y - kRadius <= 1.0f && y + kRadius >= -1.0f) ? 1 : 0;
        SCOPED_TRACE(testing::Message() << "frame " << frame << ", height " << y);
        ASSERT_EQ(events.size(), nowInside != inside ? 1u : 0u);
        if (!events.empty()) {
            EXPECT_EQ(events[0].phase, nowInside ? Phase::Entered : Phase::Exited);
        }
        inside = nowInside;
    }
    // The floor's top is at -5 + 0.5 = -4.5, which leaves the resting ball's centre one radius
    // higher, at -4.25.
    EXPECT_NEAR(world.GetPose(ball)->position.y, -4.5f + kRadius, 0.05f);
}

TEST(TriggerPushTest, CrateShovedInIsReportedInTheFrameItArrives) {
    // The shove moves the crate after Bullet's last collision pass, past its fattened bounds.
    platform::PhysicsWorld world;
    world.CreateBox(Desc({0.0f, -0.5f, 0.0f}), {20.0f, 0.5f, 20.0f});
    world.CreateBox(Desc({0.0f, 0.5f, 0.0f}, BodyKind::Trigger), {1.0f, 0.5f, 1.0f});
    // The crate's left face starts at 1.45 - 0.25 = 1.2, a gap of 0.2 to the volume's face at 1.
    // The shovel's left face, at 1.71, is 0.01 from the crate's right face.
    const BodyId crate = world.CreateBox(Desc({1.45f, 0.25f, 0.0f}, BodyKind::Simulated), glm::vec3(0.25f));
    platform::Pose pusher;
    pusher.position = {2.01f, 0.3f, 0.0f};
    const BodyId shovel = world.CreateBox(Desc(pusher.position, BodyKind::Kinematic), glm::vec3(0.3f));
    for (int frame = 0; frame < 30; ++frame) world.Step(kFrame);
    bool reported = false;
    for (int frame = 0; frame < 30 && !reported; ++frame) {
        // At 20 units a second and 60 frames a second the shovel advances a third of a unit a
        // frame, more than the crate's whole gap to the volume.
        pusher.position.x -= 20.0f * kFrame;
        world.SetPose(shovel, pusher);
        reported = !world.Step(kFrame).empty();
        const bool inside = world.GetPose(crate)->position.x - 0.25f <= 1.0f;
        ASSERT_EQ(reported, inside) << "frame " << frame;
    }
    // Without this the test would pass if the crate never arrived, since both flags would then
    // agree on false in all 30 frames.
    EXPECT_TRUE(reported);
}

TEST_F(TriggerTest, VolumesDoNotReportEachOther) {
    // The new ball, also a trigger, overlaps the cube from the start, so silence here means that
    // the pair is ignored, not that it is apart.
    world.CreateSphere(Desc({0.5f, 0.0f, 0.0f}, BodyKind::Trigger), 1.0f);
    EXPECT_TRUE(StepFrames(2).empty());
}

}  // namespace
}  // namespace physics_test
