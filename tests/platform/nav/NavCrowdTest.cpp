/*
 * Drives agents over a small floor with a box in the middle and checks how NavCrowd plans, steers,
 * stops and refuses bad input. SetDestination only records an order; the next Update plans the
 * path and later ones move the agent until it has neither a path nor a pending one. The fixture's
 * Walker gives the order, and Step or WalkUntilArrived supplies the fixed time steps. Agents of
 * one test share a crowd and so affect each other, which some tests rely on and others avoid with
 * separate lanes. Warnings and errors are checked through the captured log.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "NavTestLevels.h"
#include "platform/nav/NavCrowd.h"
#include "support/LogCapture.h"

namespace {

using platform::AgentId;
using platform::AgentParams;
using platform::DefaultAgentParams;
using platform::DefaultNavMeshSettings;
using platform::LogLevel;
using platform::NavCrowd;
using platform::NavMesh;

constexpr float kDt = 1.0f / 60.0f;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Either side of the box of FloorWithBox, on the x axis.
constexpr glm::vec3 kWest{-6.0f, 0.0f, 0.0f};
constexpr glm::vec3 kEast{6.0f, 0.0f, 0.0f};

// Leaves out the y component, so a change of height does not count as walking speed.
float HorizontalSpeed(glm::vec3 velocity) {
    return glm::length(glm::vec2{velocity.x, velocity.z});
}

class NavCrowdTest : public testing::Test {
protected:
    // Steps until the agent has arrived (no path, none pending) or `seconds` have passed, calling `each`
    // after every step; returns the seconds stepped.
    float WalkUntilArrived(
        AgentId id, float seconds, const std::function<void()>& each = [] {}) {
        int frames = 0;
        for (; frames < static_cast<int>(seconds / kDt); ++frames) {
            // A pending order counts as still walking, because HasPath is false until the first
            // Update has planned the path. The check comes before the step, so an agent that has
            // already arrived gives 0 seconds and no call of `each`.
            if (!crowd.PathPending(id) && !crowd.HasPath(id)) break;
            crowd.Update(kDt);
            each();
        }
        return frames * kDt;
    }
    void Step(float seconds) {
        // Rounds instead of truncating, since the float quotient can fall just below a whole
        // number: a 1 s step must give 60 updates and not 59.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kDt)); ++i) crowd.Update(kDt);
    }
    // The agent returned has its path still pending; at least one Update must run before HasPath
    // or a velocity means anything. A refused destination fails the test but still returns the id.
    AgentId Walker(glm::vec3 from, glm::vec3 to, AgentParams params = DefaultAgentParams()) {
        const AgentId id = crowd.AddAgent(from, params);
        EXPECT_TRUE(crowd.SetDestination(id, to));
        return id;
    }

    // The order of these members matters: the log must exist before the mesh and the crowd are
    // built to capture their messages, and the crowd needs the finished mesh.
    testing_support::LogCapture log;
    std::shared_ptr<NavMesh> mesh = NavMesh::Build(nav_test::FloorWithBox(), DefaultNavMeshSettings());
    NavCrowd crowd{mesh};
};

struct ArrivalCase {
    std::string name;
    float stoppingDistance;
    bool autoBraking;
};

// GoogleTest finds this by argument lookup and prints the case name in failure messages instead of
// the raw bytes.
void PrintTo(const ArrivalCase& c, std::ostream* out) {
    *out << c.name;
}

class NavCrowdArrival : public NavCrowdTest, public testing::WithParamInterface<ArrivalCase> {};

TEST_P(NavCrowdArrival, WalksAroundTheBoxAndHaltsWithinTheStoppingDistance) {
    AgentParams params = DefaultAgentParams();
    params.stoppingDistance = GetParam().stoppingDistance;
    params.autoBraking = GetParam().autoBraking;
    const AgentId id = Walker(kWest, kEast, params);
    // Starts at the largest float so that the first sample replaces it; the samples are taken
    // after every step, not just at the end.
    float closestToBox = std::numeric_limits<float>::max();
    float widestDetour = 0.0f;

    const float seconds = WalkUntilArrived(id, 15.0f, [&] {
        closestToBox = std::min(closestToBox, nav_test::DistanceOutsideBox(crowd.Position(id)));
        widestDetour = std::max(widestDetour, std::abs(crowd.Position(id).z));
    });

    ASSERT_LT(seconds, 15.0f) << "never arrived";
    // The straight line between the two points runs along z = 0 through the box, so getting past
    // it needs a sideways move greater than the box's half depth.
    EXPECT_GT(widestDetour, nav_test::kBoxHalfExtents.z) << "went around the box";
    // The limit is half the agent's radius and not the full one, which leaves some slack while
    // still ruling out a walk through the box.
    EXPECT_GT(closestToBox, params.radius * 0.5f) << "never cut through the box";
    EXPECT_LE(crowd.RemainingDistance(id), params.stoppingDistance);
    EXPECT_LE(glm::distance(crowd.Position(id), kEast), params.stoppingDistance + 0.1f);
    EXPECT_EQ(crowd.Velocity(id), glm::vec3{0.0f});

    const glm::vec3 arrivedAt = crowd.Position(id);
    // Another second of updates shows that arrival is final: the position must match exactly,
    // without creeping.
    Step(1.0f);
    EXPECT_EQ(crowd.Position(id), arrivedAt) << "an arrived agent holds still";
    // An arrived agent reports zero even in the cases with a stopping distance of 1.5, where it
    // stands short of the destination.
    EXPECT_EQ(crowd.RemainingDistance(id), 0.0f);
    EXPECT_LT(glm::distance(crowd.Destination(id), kEast), 1e-3f);
}

// The four cases pair both stopping distances with both braking modes. Their names become part of
// the test names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, NavCrowdArrival,
                         testing::Values(ArrivalCase{"ToThePointBraking", 0.0f, true},
                                         ArrivalCase{"ToThePointAtFullSpeed", 0.0f, false},
                                         ArrivalCase{"ShortOfThePointBraking", 1.5f, true},
                                         ArrivalCase{"ShortOfThePointAtFullSpeed", 1.5f, false}),
                         [](const testing::TestParamInfo<ArrivalCase>& info) { return info.param.name; });

TEST_F(NavCrowdTest, AutoBrakingSlowsDownOnlyNearTheEnd) {
    AgentParams braking = DefaultAgentParams();
    AgentParams coasting = DefaultAgentParams();
    coasting.autoBraking = false;
    // Two parallel lanes, 2 apart and each 10 long, let both agents walk the same distance under
    // the same conditions apart from braking.
    const AgentId brakes = Walker({-8.0f, 0.0f, 6.0f}, {2.0f, 0.0f, 6.0f}, braking);
    const AgentId coasts = Walker({-8.0f, 0.0f, 8.0f}, {2.0f, 0.0f, 8.0f}, coasting);
    // -1 means that no sample was taken yet; a real speed is a length and so cannot be negative.
    float brakingSpeedNearEnd = -1.0f;
    float coastingSpeedNearEnd = -1.0f;
    float brakingSpeedMidway = 0.0f;

    for (int frame = 0; frame < 600; ++frame) {
        crowd.Update(kDt);
        const auto record = [&](AgentId id, float& speed) {
            // Keeps the first sample within 0.3 of the end. HasPath is needed because an arrived
            // agent reports a remaining distance of zero and would otherwise be recorded as
            // standing.
            if (speed < 0.0f && crowd.HasPath(id) && crowd.RemainingDistance(id) < 0.3f) {
                speed = HorizontalSpeed(crowd.Velocity(id));
            }
        };
        record(brakes, brakingSpeedNearEnd);
        record(coasts, coastingSpeedNearEnd);
        // Overwritten in each frame until 4 units remain, so the value left is the cruising speed
        // and not one from the start, when the agent was still speeding up.
        if (crowd.RemainingDistance(brakes) > 4.0f)
            brakingSpeedMidway = HorizontalSpeed(crowd.Velocity(brakes));
    }

    EXPECT_NEAR(brakingSpeedMidway, braking.speed, 0.05f);
    // Without these two checks a sample that was never taken would leave -1, which would pass the
    // upper limit on the braking speed.
    ASSERT_GE(brakingSpeedNearEnd, 0.0f);
    ASSERT_GE(coastingSpeedNearEnd, 0.0f);
    EXPECT_LT(brakingSpeedNearEnd, braking.speed * 0.6f);
    EXPECT_GT(coastingSpeedNearEnd, coasting.speed * 0.9f);
    EXPECT_FALSE(crowd.HasPath(brakes));
    EXPECT_FALSE(crowd.HasPath(coasts));
}

TEST_F(NavCrowdTest, StopHoldsTheAgentAndResumeGoesOnToTheSameDestination) {
    const AgentId id = Walker(kWest, kEast);
    Step(1.0f);
    crowd.Stop(id);
    // This second gives the agent time to brake to a halt; the position is noted after it, and the
    // following second must not change it.
    Step(1.0f);
    const glm::vec3 heldAt = crowd.Position(id);
    const float remaining = crowd.RemainingDistance(id);
    Step(1.0f);

    EXPECT_TRUE(crowd.IsStopped(id));
    EXPECT_TRUE(crowd.HasPath(id));
    EXPECT_EQ(crowd.Position(id), heldAt);
    EXPECT_EQ(crowd.Velocity(id), glm::vec3{0.0f});
    EXPECT_EQ(crowd.DesiredVelocity(id), glm::vec3{0.0f});
    // More than 5 units left shows that the agent was halted on its way, so its standing still
    // comes from Stop and not from arrival.
    EXPECT_GT(remaining, 5.0f);
    EXPECT_FLOAT_EQ(crowd.RemainingDistance(id), remaining);

    // No new destination is given: Stop keeps the path, and Resume continues along it.
    crowd.Resume(id);
    EXPECT_FALSE(crowd.IsStopped(id));
    EXPECT_LT(WalkUntilArrived(id, 15.0f), 15.0f);
    EXPECT_LT(glm::distance(crowd.Position(id), kEast), 0.1f);
}

TEST_F(NavCrowdTest, StoppingBrakesWithTheAgentsAcceleration) {
    const AgentId id = Walker({-8.0f, 0.0f, 6.0f}, {8.0f, 0.0f, 6.0f});
    Step(1.0f);
    const float speed = HorizontalSpeed(crowd.Velocity(id));
    crowd.Stop(id);
    crowd.Update(kDt);

    // One update takes acceleration times kDt off the speed instead of halting the agent at once;
    // an acceleration of 6, for example, would take off 6 / 60 = 0.1.
    EXPECT_NEAR(HorizontalSpeed(crowd.Velocity(id)), speed - DefaultAgentParams().acceleration * kDt, 0.01f);
}

TEST_F(NavCrowdTest, SpeedChangeTakesEffect) {
    AgentParams params = DefaultAgentParams();
    params.speed = 1.0f;
    const AgentId id = Walker({-9.0f, 0.0f, 6.0f}, {9.0f, 0.0f, 6.0f}, params);
    // The half second lets the agent reach its speed, so that the next second measures steady
    // walking. The whole test covers at most about 0.5 + 1 + 1.5 + 3 = 6 of the 18 units, so
    // arrival does not disturb it.
    Step(0.5f);
    const auto distanceInOneSecond = [&] {
        const glm::vec3 before = crowd.Position(id);
        Step(1.0f);
        return glm::distance(before, crowd.Position(id));
    };
    EXPECT_NEAR(distanceInOneSecond(), 1.0f, 0.02f);

    crowd.SetSpeed(id, 3.0f);
    Step(0.5f);
    EXPECT_EQ(crowd.Params(id).speed, 3.0f);
    EXPECT_NEAR(distanceInOneSecond(), 3.0f, 0.05f);
    EXPECT_NEAR(HorizontalSpeed(crowd.DesiredVelocity(id)), 3.0f, 0.01f);
}

TEST_F(NavCrowdTest, PathIsPendingUntilTheNextUpdate) {
    const AgentId id = Walker(kWest, kEast);

    EXPECT_TRUE(crowd.PathPending(id));
    EXPECT_FALSE(crowd.HasPath(id));
    // From x = -6 to x = 6 is 12 units straight through the box. Once the path is planned the
    // figure grows, so code that reads it too early gets too small a value.
    EXPECT_NEAR(crowd.RemainingDistance(id), 12.0f, 0.01f) << "straight-line estimate while pending";

    crowd.Update(kDt);
    EXPECT_FALSE(crowd.PathPending(id));
    EXPECT_TRUE(crowd.HasPath(id));
    EXPECT_GT(crowd.RemainingDistance(id), 12.5f) << "the path goes around the box";
}

TEST_F(NavCrowdTest, AskingForTheSameDestinationEveryFrameKeepsThePath) {
    // Serves as the control: it walks a lane of the same length but is ordered once, so a repeated
    // order that cost time would make the two arrive apart.
    const AgentId once = Walker({-8.0f, 0.0f, 6.0f}, {8.0f, 0.0f, 6.0f});
    const AgentId everyFrame = Walker({-8.0f, 0.0f, 8.0f}, {8.0f, 0.0f, 8.0f});

    const float seconds = WalkUntilArrived(everyFrame, 10.0f, [&] {
        EXPECT_TRUE(crowd.SetDestination(everyFrame, {8.0f, 0.0f, 8.0f}));
        // Checked right after the repeated order and before the next Update, when a replan would
        // still show as pending.
        EXPECT_FALSE(crowd.PathPending(everyFrame));
    });

    EXPECT_LT(seconds, 10.0f);
    EXPECT_FALSE(crowd.HasPath(once)) << "both arrive together";
    // A repeated order must not start a new walk after arrival either, when there is no path left
    // to keep.
    EXPECT_TRUE(crowd.SetDestination(everyFrame, {8.0f, 0.0f, 8.0f}));
    EXPECT_FALSE(crowd.PathPending(everyFrame)) << "an arrived agent asked again stays arrived";
}

TEST_F(NavCrowdTest, AgentsWalkingAtEachOtherPassWithoutOverlapping) {
    // The two swap places along the same line, so neither can arrive without giving way.
    const AgentId a = Walker({-8.0f, 0.0f, 6.0f}, {8.0f, 0.0f, 6.0f});
    const AgentId b = Walker({8.0f, 0.0f, 6.0f}, {-8.0f, 0.0f, 6.0f});
    float closest = std::numeric_limits<float>::max();

    // Distances are sampled while the first agent walks, which covers the meeting; the second is
    // then given time to finish.
    WalkUntilArrived(
        a, 15.0f, [&] { closest = std::min(closest, glm::distance(crowd.Position(a), crowd.Position(b))); });
    WalkUntilArrived(b, 5.0f);

    // Two agents touch when their centres are two radii apart; the factor 0.9 allows a tenth of
    // that as overlap.
    EXPECT_GT(closest, 2.0f * DefaultAgentParams().radius * 0.9f);
    EXPECT_LT(glm::distance(crowd.Position(a), glm::vec3{8.0f, 0.0f, 6.0f}), 0.1f);
    EXPECT_LT(glm::distance(crowd.Position(b), glm::vec3{-8.0f, 0.0f, 6.0f}), 0.1f);
}

TEST_F(NavCrowdTest, AgentsSentToTheSamePointBothSettleInsteadOfCircling) {
    const glm::vec3 meetingPoint{6.0f, 0.0f, 6.0f};
    AgentParams coasting = DefaultAgentParams();
    coasting.autoBraking = false;
    // The walks are 4 and 3 units long and end at one point that both agents cannot occupy.
    // Without braking they come in at full speed, which makes circling around the point more
    // likely.
    const AgentId first = Walker({2.0f, 0.0f, 6.0f}, meetingPoint, coasting);
    const AgentId second = Walker({9.0f, 0.0f, 6.0f}, meetingPoint, coasting);

    WalkUntilArrived(first, 5.0f);
    EXPECT_LT(WalkUntilArrived(second, 5.0f), 5.0f);
    EXPECT_FALSE(crowd.HasPath(first));
    const glm::vec3 firstAt = crowd.Position(first);
    const glm::vec3 secondAt = crowd.Position(second);
    for (int frame = 0; frame < 60; ++frame) {
        // Game code that repeats its order every frame must not restart the walk into the occupied point.
        crowd.SetDestination(first, meetingPoint);
        crowd.SetDestination(second, meetingPoint);
        crowd.Update(kDt);
    }

    EXPECT_LT(glm::distance(crowd.Position(first), firstAt), 0.01f);
    EXPECT_LT(glm::distance(crowd.Position(second), secondAt), 0.01f);
    // Touching agents have their centres two radii apart, so 2.5 radii lets the second settle
    // beside an occupied point with half a radius to spare.
    EXPECT_LT(glm::distance(secondAt, meetingPoint), 2.5f * coasting.radius);
}

TEST_F(NavCrowdTest, AgentOffTheMeshStandsStillUntilWarpedOntoIt) {
    const glm::vec3 far{50.0f, 0.0f, 50.0f};
    const AgentId id = crowd.AddAgent(far, DefaultAgentParams());

    // An agent off the mesh still gets a valid id, so it can be warped later; until then its
    // orders are refused and it reports no remaining distance.
    ASSERT_FALSE(id.IsNone());
    EXPECT_TRUE(log.Contains("Navigation agent at (50.00, 0.00, 50.00) is off the navigation mesh",
                             LogLevel::Warning));
    EXPECT_FALSE(crowd.IsOnNavMesh(id));
    EXPECT_FALSE(crowd.SetDestination(id, kEast));
    Step(1.0f);
    EXPECT_EQ(crowd.Position(id), far);
    EXPECT_EQ(crowd.RemainingDistance(id), 0.0f);

    // Warping is what puts the agent on the mesh. The refused order was not kept, so the
    // destination has to be given again.
    ASSERT_TRUE(crowd.Warp(id, kWest));
    EXPECT_TRUE(crowd.IsOnNavMesh(id));
    EXPECT_TRUE(crowd.SetDestination(id, kEast));
    EXPECT_LT(WalkUntilArrived(id, 15.0f), 15.0f);
}

TEST_F(NavCrowdTest, DestinationOffTheMeshIsRefusedOnceAndTheCourseKept) {
    const AgentId id = Walker(kWest, kEast);
    Step(0.5f);
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_FALSE(crowd.SetDestination(id, {50.0f, 0.0f, 50.0f}));
        crowd.Update(kDt);
    }

    // Ten refusals in a row give one log entry, so game code that repeats a bad order every frame
    // does not flood the log.
    EXPECT_EQ(log.Count("Navigation destination (50.00, 0.00, 50.00) is off the navigation mesh"), 1);
    // A refused destination leaves the earlier order in force, and the agent still walks to it.
    EXPECT_LT(glm::distance(crowd.Destination(id), kEast), 1e-3f);
    EXPECT_LT(WalkUntilArrived(id, 15.0f), 15.0f);
    EXPECT_LT(glm::distance(crowd.Position(id), kEast), 0.1f);
}

TEST_F(NavCrowdTest, WarpKeepsTheOrderAndPlansFromTheNewPlace) {
    const AgentId id = Walker(kWest, kEast);
    Step(0.5f);
    ASSERT_TRUE(crowd.Warp(id, {4.0f, 0.0f, 6.0f}));

    // The old path started elsewhere, so the warp drops it and marks the order pending again, and
    // the agent starts from rest.
    EXPECT_TRUE(crowd.PathPending(id));
    EXPECT_EQ(crowd.Velocity(id), glm::vec3{0.0f});
    // This target is off the mesh; the refusal must also leave the pending order intact, which the
    // walk below relies on.
    EXPECT_FALSE(crowd.Warp(id, {50.0f, 0.0f, 50.0f}));
    EXPECT_NEAR(crowd.Position(id).x, 4.0f, 0.01f) << "a refused warp leaves the agent where it was";
    EXPECT_LT(WalkUntilArrived(id, 3.0f), 3.0f);
    EXPECT_LT(glm::distance(crowd.Position(id), kEast), 0.1f);
}

TEST_F(NavCrowdTest, StaleAndNoneIdsAreHarmless) {
    const AgentId removed = crowd.AddAgent(kWest, DefaultAgentParams());
    crowd.Remove(removed);
    const AgentId reused = Walker(kWest, kEast);
    // The new agent sits in the slot of the removed one, so the old id has the same index and must
    // be told apart by something else.
    ASSERT_EQ(reused.index, removed.index);

    for (const AgentId stale : {removed, AgentId{}}) {
        EXPECT_FALSE(crowd.Contains(stale));
        EXPECT_FALSE(crowd.SetDestination(stale, kWest));
        crowd.Stop(stale);
        crowd.SetSpeed(stale, 0.0f);
        EXPECT_FALSE(crowd.Warp(stale, kWest));
        crowd.Remove(stale);
        EXPECT_EQ(crowd.Position(stale), glm::vec3{0.0f});
        EXPECT_EQ(crowd.RemainingDistance(stale), 0.0f);
        EXPECT_FALSE(crowd.HasPath(stale));
    }
    // The calls above would have stopped, slowed to zero or removed the new agent had the old id
    // reached its slot. That it is counted, not stopped and still arrives shows they did nothing.
    EXPECT_EQ(crowd.AgentCount(), 1);
    EXPECT_FALSE(crowd.IsStopped(reused));
    EXPECT_LT(WalkUntilArrived(reused, 15.0f), 15.0f);
}

TEST_F(NavCrowdTest, NumbersThatAreNotUsableAreLoggedAndIgnored) {
    AgentParams flat = DefaultAgentParams();
    flat.radius = 0.0f;
    EXPECT_TRUE(crowd.AddAgent({kNaN, 0.0f, 0.0f}, DefaultAgentParams()).IsNone());
    EXPECT_TRUE(crowd.AddAgent(kWest, flat).IsNone());
    // Default-constructed parameters are refused as well, so callers have to start from
    // DefaultAgentParams and change what they need.
    EXPECT_TRUE(crowd.AddAgent(kWest, AgentParams{}).IsNone());
    EXPECT_TRUE(log.Contains("is not a finite point", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("refused: radius and height must be positive", LogLevel::Warning));

    const AgentId id = Walker(kWest, kEast);
    EXPECT_FALSE(crowd.SetDestination(id, {0.0f, kNaN, 0.0f}));
    EXPECT_FALSE(crowd.Warp(id, {kNaN, 0.0f, 0.0f}));
    // These setters return nothing, so a refusal shows only in the log and in the values, which
    // keep what they had before.
    crowd.SetSpeed(id, -1.0f);
    crowd.SetAcceleration(id, kNaN);
    crowd.SetStoppingDistance(id, -0.5f);
    EXPECT_TRUE(log.Contains("Navigation agent speed -1.000000 refused", LogLevel::Warning));
    EXPECT_EQ(crowd.Params(id).speed, DefaultAgentParams().speed);
    EXPECT_EQ(crowd.Params(id).acceleration, DefaultAgentParams().acceleration);
    EXPECT_EQ(crowd.Params(id).stoppingDistance, 0.0f);

    // One valid update first plans the path, so that the agent has somewhere to go if one of the
    // bad steps were to count.
    crowd.Update(kDt);
    const glm::vec3 before = crowd.Position(id);
    for (const float dt : {0.0f, -1.0f, kNaN}) crowd.Update(dt);
    EXPECT_EQ(crowd.Position(id), before) << "a step that is not positive moves nothing";
    EXPECT_LT(glm::distance(crowd.Destination(id), kEast), 1e-3f);
}

// Uses no fixture, because the fixture would build a usable mesh. With a null mesh the crowd still
// hands out ids and can be updated, but it refuses orders and warps, so game code needs no special
// case.
TEST(NavCrowdWithoutMesh, AcceptsAgentsThatStandStill) {
    testing_support::LogCapture log;
    const std::shared_ptr<NavMesh> mesh = NavMesh::Build({}, DefaultNavMeshSettings());
    ASSERT_EQ(mesh, nullptr);
    NavCrowd crowd{mesh};
    log.ExpectError("Navigation mesh not built: the input has no usable ground triangles");
    EXPECT_TRUE(log.Contains("Navigation crowd has no mesh: its agents stand still", LogLevel::Warning));

    const AgentId id = crowd.AddAgent(kWest, DefaultAgentParams());
    ASSERT_FALSE(id.IsNone());
    EXPECT_FALSE(crowd.SetDestination(id, kEast));
    EXPECT_FALSE(crowd.Warp(id, kEast));
    for (int frame = 0; frame < 60; ++frame) crowd.Update(kDt);

    EXPECT_EQ(crowd.Position(id), kWest);
    EXPECT_EQ(crowd.Velocity(id), glm::vec3{0.0f});
    EXPECT_EQ(crowd.RemainingDistance(id), 0.0f);
    EXPECT_FALSE(crowd.PathPending(id));
    EXPECT_FALSE(crowd.IsOnNavMesh(id));
    // Agents can be removed as usual without a mesh, and the count returns to zero.
    crowd.Remove(id);
    EXPECT_EQ(crowd.AgentCount(), 0);
}

}  // namespace
