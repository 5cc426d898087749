/*
 * Drives the physics world directly through body ids, without game objects. Every test starts with
 * a static floor, creates bodies from a description plus a shape, changes them and then steps
 * time. Results are read back in two ways: through the stored pose, and through rays, which show
 * whether the collision side followed the change. Bad input must be logged and leave the world as
 * it was, while an id whose body is gone is ignored without a log line.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "platform/object/LayerMask.h"

namespace physics_test {
namespace {

using platform::BodyId;
using platform::BodyKind;
using platform::LayerMask;
using platform::LogLevel;

/// A static floor whose top is at y = 0.
class BodyTest : public PhysicsFixture {
protected:
    // The centre is at -0.5 and the half height is 0.5, so the top lies at y = 0. The floor
    // reaches 20 units each way along x and z.
    void SetUp() override { world.CreateBox(Desc({0.0f, -0.5f, 0.0f}), {20.0f, 0.5f, 20.0f}); }

    // Reads the pose without checking it, so the id must belong to a body that still exists.
    float HeightOf(BodyId id) { return world.GetPose(id)->position.y; }
};

TEST_F(BodyTest, KinematicRagDollPartFallsOntoTheFloorOnceSimulated) {
    const BodyId part = world.CreateCapsule(Desc({0.0f, 4.0f, 0.0f}, BodyKind::Kinematic), 0.25f, 1.0f);
    // Gives gravity time to act, which shows that a kinematic body hangs in the air until its kind
    // is changed.
    StepFrames(30);
    EXPECT_FLOAT_EQ(HeightOf(part), 4.0f);

    world.SetKind(part, BodyKind::Simulated);
    EXPECT_EQ(world.GetKind(part), BodyKind::Simulated);
    StepFrames(20);
    EXPECT_LT(HeightOf(part), 3.8f);
    StepFrames(160);
    // Lying or standing, a capsule of radius 0.25 rests between 0.25 and 0.5 above the floor.
    EXPECT_GT(HeightOf(part), 0.2f);
    EXPECT_LT(HeightOf(part), 0.55f);
}

TEST_F(BodyTest, SimulatedBodyMadeKinematicStopsWhereItIs) {
    const BodyId ball = world.CreateSphere(Desc({0.0f, 5.0f, 0.0f}, BodyKind::Simulated), 0.5f);
    StepFrames(20);
    const float caught = HeightOf(ball);
    EXPECT_LT(caught, 5.0f);
    world.SetKind(ball, BodyKind::Kinematic);
    // The ball was falling when it was caught; a height that stays exactly the same shows that
    // none of that speed is left.
    StepFrames(20);
    EXPECT_FLOAT_EQ(HeightOf(ball), caught);
}

TEST_F(BodyTest, KinematicBodyMovesOnlyBySetPose) {
    const BodyId mover = world.CreateBox(Desc({0.0f, 3.0f, 0.0f}, BodyKind::Kinematic), glm::vec3(0.5f));
    platform::Pose pose;
    pose.position = {4.0f, 3.0f, 1.0f};
    pose.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    world.SetPose(mover, pose);
    StepFrames(10);
    const auto now = world.GetPose(mover);
    ASSERT_TRUE(now);
    ExpectNear(now->position, pose.position, 1e-5f);
    // A quaternion and its negative describe the same rotation, so the dot product may be 1 or -1.
    EXPECT_NEAR(std::abs(glm::dot(now->rotation, pose.rotation)), 1.0f, 1e-5f);
    // The pose alone could be a stored number; a ray down at the new place shows that the shape
    // moved as well.
    const auto hit = world.Raycast({4.0f, 10.0f, 1.0f}, {0.0f, -1.0f, 0.0f}, 20.0f, LayerMask::kAll);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, mover);
}

TEST_F(BodyTest, TeleportedStaticBodyIsHitAtItsNewPlace) {
    const BodyId crate = world.CreateBox(Desc({0.0f, 1.0f, 0.0f}), glm::vec3(0.5f));
    platform::Pose pose;
    pose.position = {6.0f, 1.0f, 0.0f};
    world.SetPose(crate, pose);
    const auto hit = world.Raycast({6.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 10.0f, LayerMask::kAll);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, crate);
    // The crate used to fill y from 0.5 to 1.5. A ray from 5 with length 3.9 ends at 1.1, low
    // enough to hit a crate left behind but too high to reach the floor.
    EXPECT_FALSE(world.Raycast({0.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 3.9f, LayerMask::kAll));
}

TEST_F(BodyTest, SetLayerMovesTheBodyInOrOutOfAMask) {
    const BodyId part = world.CreateBox(Desc({0.0f, 2.0f, 0.0f}, BodyKind::Kinematic), glm::vec3(0.5f));
    // Casts a new ray on each call, so the result reflects the layer the body has at that moment.
    const auto gameplayRay = [&] {
        return world.Raycast({0.0f, 6.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 10.0f,
                             LayerMask::AllExcept(LayerMask::kIgnore));
    };
    ASSERT_TRUE(gameplayRay());
    EXPECT_EQ(gameplayRay()->body, part);
    world.SetLayer(part, LayerMask::kIgnore);
    // The ray still hits something: with the part masked out it goes on to the floor.
    EXPECT_NE(gameplayRay()->body, part);
    world.SetLayer(part, 0);
    EXPECT_EQ(gameplayRay()->body, part);
}

TEST_F(BodyTest, DisabledBodyNeitherFallsNorBlocksAndKeepsItsPose) {
    // The crate hangs directly below the ball, so an enabled crate would be in its way.
    const BodyId crate = world.CreateBox(Desc({0.0f, 3.0f, 0.0f}, BodyKind::Simulated), glm::vec3(0.5f));
    const BodyId ball = world.CreateSphere(Desc({0.0f, 6.0f, 0.0f}, BodyKind::Simulated), 0.5f);
    world.SetEnabled(crate, false);
    EXPECT_FALSE(world.IsEnabled(crate));
    StepFrames(120);
    EXPECT_FLOAT_EQ(HeightOf(crate), 3.0f);
    // The ball fell through the place of the disabled crate onto the floor.
    EXPECT_NEAR(HeightOf(ball), 0.5f, 0.05f);
    world.SetEnabled(crate, true);
    StepFrames(120);
    // The ball lies underneath with its top at 1.0, so the crate lands on it and its centre rests
    // at 1.0 + 0.5 = 1.5.
    EXPECT_NEAR(HeightOf(crate), 1.5f, 0.05f);
}

TEST_F(BodyTest, StaleIdIsHarmless) {
    const BodyId old = world.CreateSphere(Desc({0.0f, 2.0f, 0.0f}, BodyKind::Kinematic), 0.5f);
    world.Remove(old);
    const BodyId reused = world.CreateSphere(Desc({3.0f, 2.0f, 0.0f}, BodyKind::Kinematic), 0.5f);
    // The test means nothing unless the new body took over the old slot. The index is then equal,
    // and another part of the id has to tell the two apart.
    ASSERT_EQ(reused.index, old.index);
    EXPECT_NE(reused, old);

    // Each of these calls would damage the new body if only the index were compared. The checks
    // below confirm that its pose, kind and enabled state are untouched.
    world.Remove(old);
    world.SetPose(old, platform::Pose{});
    world.SetKind(old, BodyKind::Simulated);
    world.SetEnabled(old, false);
    world.SetLayer(old, 4);
    // An id that was never set must be ignored just like an outdated one.
    world.Remove(BodyId{});
    EXPECT_FALSE(world.Contains(old));
    EXPECT_FALSE(world.GetPose(old));
    EXPECT_FALSE(world.GetKind(old));
    EXPECT_TRUE(world.Contains(reused));
    EXPECT_TRUE(world.IsEnabled(reused));
    EXPECT_EQ(world.GetKind(reused), BodyKind::Kinematic);
    ExpectNear(world.GetPose(reused)->position, {3.0f, 2.0f, 0.0f}, 1e-6f);
    // Using an outdated id is no error to report, so not even a warning may appear.
    EXPECT_TRUE(log.Lines().empty());
}

// One refused creation: the call to make and a part of the message that has to name the bad value.
struct BadBody {
    const char* name;
    std::function<BodyId(platform::PhysicsWorld&)> create;
    const char* logged;
};

TEST_F(BodyTest, UnusableBodyIsLoggedAndNotCreated) {
    const float nan = std::nanf("");
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<glm::vec3> triangle{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    // Only the second vertex is bad, so the message must point to "vertex 1", counted from 0.
    const std::vector<glm::vec3> nanTriangle{{0, 0, 0}, {nan, 0, 0}, {0, 0, 1}};
    const std::vector<std::uint32_t> one{0, 1, 2};
    const std::vector<std::uint32_t> partial{0, 1};
    const std::vector<std::uint32_t> pastEnd{0, 1, 3};
    auto nanPose = Desc({0, 0, 0});
    nanPose.pose.position.y = nan;
    auto zeroRotation = Desc({0, 0, 0});
    zeroRotation.pose.rotation = glm::quat(0.0f, 0.0f, 0.0f, 0.0f);
    // Simulated on purpose: a kinematic body with an unusable mass is accepted, as the kind change
    // test shows.
    auto weightless = Desc({0, 0, 0}, BodyKind::Simulated);
    weightless.mass = 0.0f;
    const BadBody cases[] = {
        {"zero box",
         [](auto& w) {
             return w.CreateBox(Desc({0, 0, 0}), {1, 0, 1});
         },
         "half extents (1, 0, 1)"},
        {"negative box",
         [](auto& w) {
             return w.CreateBox(Desc({0, 0, 0}), {-1, 1, 1});
         },
         "half extents (-1, 1, 1)"},
        {"NaN sphere",
         [=](auto& w) {
             return w.CreateSphere(Desc({0, 0, 0}), nan);
         },
         "radius nan"},
        {"infinite sphere",
         [=](auto& w) {
             return w.CreateSphere(Desc({0, 0, 0}), inf);
         },
         "radius inf"},
        {"flat capsule",
         [](auto& w) {
             return w.CreateCapsule(Desc({0, 0, 0}), 0.5f, 0.0f);
         },
         "height 0"},
        {"thin capsule",
         [](auto& w) {
             return w.CreateCapsule(Desc({0, 0, 0}), -0.5f, 2.0f);
         },
         "radius -0.5"},
        {"NaN position", [&](auto& w) { return w.CreateSphere(nanPose, 1.0f); }, "position (0, nan, 0)"},
        {"zero rotation", [&](auto& w) { return w.CreateSphere(zeroRotation, 1.0f); },
         "rotation (0, 0, 0, 0)"},
        {"layer 32",
         [](auto& w) {
             // Valid layers run from 0 to 31, one per bit of a 32-bit mask; 32 and -1 are the
             // nearest values outside.
             return w.CreateSphere(Desc({0, 0, 0}, BodyKind::Static, 32), 1.0f);
         },
         "layer 32"},
        {"layer -1",
         [](auto& w) {
             return w.CreateSphere(Desc({0, 0, 0}, BodyKind::Static, -1), 1.0f);
         },
         "layer -1"},
        {"massless", [&](auto& w) { return w.CreateSphere(weightless, 1.0f); },
         "positive finite mass, got 0"},
        {"moving mesh",
         [&](auto& w) {
             return w.CreateMesh(Desc({0, 0, 0}, BodyKind::Kinematic), triangle, one);
         },
         "only be static"},
        {"no triangles",
         [&](auto& w) {
             return w.CreateMesh(Desc({0, 0, 0}), triangle, {});
         },
         "0 indices"},
        {"partial triangle",
         [&](auto& w) {
             // Indices come in threes, so two of them do not make a triangle.
             return w.CreateMesh(Desc({0, 0, 0}), triangle, partial);
         },
         "2 indices"},
        {"index past end",
         [&](auto& w) {
             // Three vertices allow the indices 0 to 2, which makes 3 the first one past the end.
             return w.CreateMesh(Desc({0, 0, 0}), triangle, pastEnd);
         },
         "index 3"},
        {"NaN vertex",
         [&](auto& w) {
             return w.CreateMesh(Desc({0, 0, 0}), nanTriangle, one);
         },
         "vertex 1"},
    };
    for (const BadBody& c : cases) {
        SCOPED_TRACE(c.name);
        // Keeps the message of one case from satisfying the next, as several of them share words
        // such as "radius".
        log.Clear();
        EXPECT_FALSE(c.create(world).IsSet());
        log.ExpectError(c.logged);
    }
    // Nothing half-made was left behind: rays find only the floor.
    EXPECT_NEAR(world.Raycast({0, 9, 0}, {0, -1, 0}, 20.0f, LayerMask::kAll)->distance, 9.0f, 1e-4f);
}

TEST_F(BodyTest, NaNPoseIsLoggedAndIgnored) {
    // The last argument is the owner number, which the warning repeats so that the body can be
    // traced.
    const BodyId box = world.CreateBox(Desc({1.0f, 2.0f, 3.0f}, BodyKind::Kinematic, 0, 42), glm::vec3(0.5f));
    platform::Pose pose;
    // Only x is bad, but the pose is refused as a whole: y and z must not change to 0 either.
    pose.position = {std::nanf(""), 0.0f, 0.0f};
    world.SetPose(box, pose);
    EXPECT_TRUE(log.Contains("owner 42", LogLevel::Warning));
    ExpectNear(world.GetPose(box)->position, {1.0f, 2.0f, 3.0f}, 1e-6f);
    // Shows that the bad pose was not merely put off until the next step.
    StepFrames(1);
    ExpectNear(world.GetPose(box)->position, {1.0f, 2.0f, 3.0f}, 1e-6f);
}

TEST_F(BodyTest, ImpossibleKindChangeIsLoggedAndRefused) {
    const std::vector<glm::vec3> vertices{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    const std::vector<std::uint32_t> indices{0, 1, 2};
    const BodyId mesh = world.CreateMesh(Desc({0, 3, 0}), vertices, indices);
    auto desc = Desc({0, 5, 0}, BodyKind::Kinematic);
    // Accepted here because a kinematic body does not need its mass; the value is checked once the
    // body is to be simulated.
    desc.mass = -1.0f;
    const BodyId part = world.CreateSphere(desc, 0.5f);
    ASSERT_TRUE(part.IsSet());

    world.SetKind(mesh, BodyKind::Simulated);
    log.ExpectError("only be static");
    world.SetKind(part, BodyKind::Simulated);
    log.ExpectError("got -1");
    // Gives a wrongly accepted change time to show: the part would have started to fall from y =
    // 5.
    StepFrames(30);
    EXPECT_EQ(world.GetKind(mesh), BodyKind::Static);
    EXPECT_EQ(world.GetKind(part), BodyKind::Kinematic);
    EXPECT_FLOAT_EQ(HeightOf(part), 5.0f);
}

TEST_F(BodyTest, UnusableStepIsLoggedAndSimulatesNothing) {
    const BodyId ball = world.CreateSphere(Desc({0.0f, 5.0f, 0.0f}, BodyKind::Simulated), 0.5f);
    // NaN, a negative time and infinity are each refused as a whole step, so the ball in mid-air
    // must not move at all.
    for (float seconds : {std::nanf(""), -1.0f, std::numeric_limits<float>::infinity()}) {
        log.Clear();
        EXPECT_TRUE(world.Step(seconds).empty());
        EXPECT_TRUE(log.Contains("step of", LogLevel::Warning));
    }
    EXPECT_FLOAT_EQ(HeightOf(ball), 5.0f);
}

TEST_F(BodyTest, InvalidLayerChangeIsLoggedAndRefused) {
    const BodyId box = world.CreateBox(Desc({0.0f, 2.0f, 0.0f}, BodyKind::Static, 3, 9), glm::vec3(0.5f));
    world.SetLayer(box, 40);
    log.ExpectError("layer 40");
    // The mask holds only bit 3, so the hit shows that the box kept its old layer when 40 was
    // refused.
    EXPECT_TRUE(world.Raycast({0, 6, 0}, {0, -1, 0}, 10.0f, LayerMask::Bit(3)));
}

}  // namespace
}  // namespace physics_test
