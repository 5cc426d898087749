/*
 * Runs agents through whole engine frames and checks where they end up, what path state they
 * report and what they log. The agent tests share a walkable floor with a box in the middle and
 * one agent west of it, while the level tests build their own ground in code or load it from scene
 * text. A typical test gives a destination, steps the engine, then reads position, velocity and
 * path flags. The steps matter: a destination is only taken as an order, and the path is planned
 * in the next physics step.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "NavTestLevels.h"
#include "NavigationFixture.h"
#include "platform/nav/NavMeshArea.h"
#include "platform/nav/NavigationArea.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/object/Engine.h"
#include "platform/object/Object.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

using namespace platform;

namespace nav_test {
namespace {

// Leaves out the vertical part, so that a correction in height does not count as walking speed.
float Flat(glm::vec3 v) {
    return glm::length(glm::vec2(v.x, v.z));
}

/// The 20 × 20 floor with the box of FloorWithBox across the way, and an agent west of it.
class NavMeshAgentTest : public NavigationFixture {
protected:
    void SetUp() override {
        Ground();
        // Block takes the full size while the constants hold half extents, hence the doubling. The
        // box covers x -1 to 1 and z -2 to 2, right across the straight line from the agent to (6,
        // 0, 0).
        Block(kBoxCenter, 2.0f * kBoxHalfExtents);
        agent = Agent("Walker", {-6, 0, 0});
    }

    // Made anew in SetUp for each test. It belongs to its game object, so the fixture does not
    // delete it.
    NavMeshAgent* agent = nullptr;
};

TEST_F(NavMeshAgentTest, WalksAroundAnObstacleAndArrivesWithinItsStoppingDistance) {
    agent->stoppingDistance = 0.5f;
    ASSERT_TRUE(agent->SetDestination({6, 0, 0}));
    // No frame has run yet, so the mesh must have been built on demand by creating the agent or
    // ordering it, not by a step.
    EXPECT_TRUE(log.Contains("Navigation mesh built in", LogLevel::Info)) << "built when first needed";
    EXPECT_TRUE(agent->pathPending()) << "planned in the physics step";
    float widest = 0.0f;
    int frames = 0;
    // A pending path has to count as under way: before the first step there may be no path yet,
    // and the loop would end at frame 0 without having moved anything. The limit of 600 keeps an
    // agent that never arrives from hanging the test.
    for (; frames < 600 && (agent->pathPending() || agent->hasPath()); ++frames) {
        Step();
        const glm::vec3 at = agent->transform().position();
        ASSERT_GT(DistanceOutsideBox(at), 0.2f) << "frame " << frames << " at x " << at.x << " z " << at.z;
        widest = std::max(widest, std::abs(at.z));
        // The path must be dropped as soon as the remaining distance falls to the stopping
        // distance, so no frame may show a path together with a smaller distance.
        if (agent->hasPath()) {
            EXPECT_GT(agent->remainingDistance(), agent->stoppingDistance);
        }
    }
    ASSERT_LT(frames, 600) << "did not arrive";
    // The box ends at z = ±2, so the agent's centre must have been further out than that at some
    // point on its way.
    EXPECT_GT(widest, kBoxHalfExtents.z) << "went round the box, not through it";
    EXPECT_LE(agent->remainingDistance(), agent->stoppingDistance);
    EXPECT_LE(glm::distance(agent->transform().position(), agent->destination()),
              agent->stoppingDistance + 0.05f);
    EXPECT_NEAR(agent->transform().position().y, 0.0f, 0.2f) << "standing on the floor";
}

TEST_F(NavMeshAgentTest, TurnsItsObjectTowardsItsMovementOnlyWithUpdateRotation) {
    for (const bool turn : {true, false}) {
        SCOPED_TRACE(turn ? "updateRotation" : "no updateRotation");
        // At z = 6 the way east passes 4 m clear of the box, so the movement is straight along +x.
        // Warping back also gives the second round the same start as the first.
        agent->Warp({-6, 0, 6});
        // With zero angles the object faces +z, a right angle to the coming movement along +x. An
        // object that is not turned therefore keeps an alignment near 0, a turned one reaches
        // nearly 1.
        agent->transform().SetEulerAngles({0, 0, 0});
        agent->updateRotation = turn;
        // Fast enough for the quarter turn to finish in 0.125 s, well before the alignment is
        // measured.
        agent->angularSpeed = 720.0f;
        agent->SetDestination({6, 0, 6});
        Step(30);
        const glm::vec3 heading = glm::normalize(agent->velocity());
        // A standing agent has no direction and would make the heading NaN, so the test goes on
        // only when it really walks.
        ASSERT_GT(Flat(agent->velocity()), 1.0f);
        const float alignment = glm::dot(agent->transform().forward(), heading);
        if (turn) {
            EXPECT_GT(alignment, 0.99f);
        } else {
            EXPECT_LT(alignment, 0.1f);
        }
    }
}

TEST_F(NavMeshAgentTest, StopsAndResumes) {
    agent->SetDestination({6, 0, 0});
    StepSeconds(1.0);
    agent->isStopped = true;
    StepSeconds(1.0);
    EXPECT_LT(Flat(agent->velocity()), 0.01f) << "braked to a halt";
    const glm::vec3 held = agent->transform().position();
    // Waits once more after the halt, to catch a slow creep that a single look at the velocity
    // would miss.
    StepSeconds(0.5);
    EXPECT_LT(glm::distance(agent->transform().position(), held), 1e-3f);
    // Stopping only pauses the order: path and remaining distance survive, which is what lets the
    // agent resume without a new SetDestination.
    EXPECT_TRUE(agent->hasPath());
    EXPECT_GT(agent->remainingDistance(), 1.0f);

    agent->isStopped = false;
    // WalkUntilArrived gives -1 on a timeout, so any positive result means arrival.
    EXPECT_GT(WalkUntilArrived(*agent, 10.0), 0.0) << "resumed towards the same destination";
    EXPECT_LT(glm::distance(agent->transform().position(), glm::vec3(6, 0, 0)), 0.1f);
}

TEST_F(NavMeshAgentTest, SpeedChangesTakeEffectAtTheNextStep) {
    agent->Warp({-8, 0, 6});
    // With such a high acceleration the distance covered in a second is almost the speed itself:
    // going from 1 to 3 m/s takes 0.02 s and costs about 0.02 m, well inside the tolerance of 0.1.
    agent->acceleration = 100.0f;
    // Keeps slowing down before the goal out of the measured distances.
    agent->autoBraking = false;
    agent->speed = 1.0f;
    agent->SetDestination({8, 0, 6});
    StepSeconds(1.0);
    // The start is x = -8, so adding 8 gives the distance walked. The second measurement subtracts
    // this one to get the second interval alone.
    const float first = agent->transform().position().x + 8.0f;
    EXPECT_NEAR(first, 1.0f, 0.1f);
    agent->speed = 3.0f;
    StepSeconds(1.0);
    EXPECT_NEAR(agent->transform().position().x + 8.0f - first, 3.0f, 0.1f);
    agent->speed = 0.0f;
    StepSeconds(0.25);
    EXPECT_LT(Flat(agent->velocity()), 1e-3f) << "a killed enemy's agent stands";
    // Speed zero is not an arrival and not a cancelled order, so the path stays.
    EXPECT_TRUE(agent->hasPath());

    log.Clear();
    // The bad value stays set for many frames, yet the count below allows a single warning, so the
    // refusal must not be repeated each frame. The last valid speed was 0, which is why the agent
    // must still stand.
    agent->speed = -1.0f;
    StepSeconds(0.5);
    EXPECT_EQ(log.Count("NavMeshAgent on 'Walker': speed -1"), 1) << "refused once, with the object's name";
    EXPECT_LT(Flat(agent->velocity()), 1e-3f) << "keeping the speed it had";
}

TEST_F(NavMeshAgentTest, ADisabledAgentStandsAndForgetsItsOrder) {
    agent->SetDestination({6, 0, 0});
    StepSeconds(0.5);
    agent->SetEnabled(false);
    const glm::vec3 left = agent->transform().position();
    StepSeconds(1.0);
    // Compared exactly, as nothing may write the position of a disabled agent, not even by a
    // rounding error.
    EXPECT_EQ(agent->transform().position(), left);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({6, 0, 0}));
    EXPECT_TRUE(log.Contains("NavMeshAgent on 'Walker': SetDestination (6.00, 0.00, 0.00) ignored"));

    agent->SetEnabled(true);
    EXPECT_TRUE(agent->isOnNavMesh());
    // Unlike isStopped, disabling drops the order, so enabling again puts the agent on the mesh
    // without a path.
    EXPECT_FALSE(agent->hasPath());
    Step();
    EXPECT_LT(glm::distance(agent->transform().position(), left), 1e-3f) << "back where it was left";
    // A refused destination is turned into -1, so it fails the same check as a walk that does not
    // arrive.
    EXPECT_GT(agent->SetDestination({6, 0, 0}) ? WalkUntilArrived(*agent, 10.0) : -1.0, 0.0);
}

// An enemy carrying its own hit box (on its object or on a child): baked in as an obstacle, the box left
// a hole in the mesh where the enemy stood and threw it off its spawn point when it joined.
TEST_F(NavMeshAgentTest, CollidersOnAnAgentsObjectOrBelowItAreNoObstacles) {
    // The walker covers a collider on the agent's own object, the carrier below one on a child
    // object.
    agent->gameObject()->AddComponent<BoxCollider>()->size = {1.0f, 2.0f, 1.0f};
    NavMeshAgent* carrier = Agent("Carrier", {6, 0, 4});
    GameObject* part = GameObject::Create("HitBox");
    part->transform().SetParent(&carrier->transform(), false);
    part->AddComponent<BoxCollider>()->size = {1.0f, 2.0f, 1.0f};
    Step(30);
    for (auto [walker, spawn] :
         {std::pair{agent, glm::vec3(-6, 0, 0)}, std::pair{carrier, glm::vec3(6, 0, 4)}}) {
        SCOPED_TRACE(walker->gameObject()->name());
        EXPECT_TRUE(walker->isOnNavMesh());
        EXPECT_LT(glm::distance(walker->transform().position(), spawn), 0.1f) << "stays on its spawn point";
    }
    // The goal is the carrier's own spawn point. If its hit box had been baked in, the goal would
    // lie in a hole of the mesh and could not be reached.
    ASSERT_TRUE(agent->SetDestination({6, 0, 4}));
    EXPECT_GT(WalkUntilArrived(*agent, 10.0), 0.0) << "no invisible obstacle where the carrier stands";
}

TEST_F(NavMeshAgentTest, AgentsMadeLaterJoinAndMovingAnObjectByHandPutsItsAgentThere) {
    // Runs a frame first, so that the next agent joins navigation that is already running.
    Step();
    NavMeshAgent* late = Agent("Late", {-6, 0, -6});
    EXPECT_TRUE(late->isOnNavMesh());
    // Sets the transform directly instead of calling Warp, so the agent has to notice the change
    // by itself in the next step.
    late->transform().SetPosition({6, 0, -6});
    Step();
    EXPECT_LT(glm::distance(late->transform().position(), glm::vec3(6, 0, -6)), 1e-3f);
    ASSERT_TRUE(late->SetDestination({6, 0, -4}));
    // From (6, 0, -6) the goal is 2 m away, from the spawn point it is more than 12 m. The short
    // time limit tells the two apart, since 12 m in 1.5 s would take over 8 m/s.
    EXPECT_GT(WalkUntilArrived(*late, 1.5), 0.0) << "walked from where it was put, not from where it started";
}

TEST_F(NavMeshAgentTest, OffTheMeshAgentsAndDestinationsAreLoggedAndRefused) {
    // The floor reaches only to ±10, so this agent has no ground anywhere near it.
    NavMeshAgent* lost = Agent("Lost", {50, 0, 50});
    Step();
    EXPECT_TRUE(log.Contains("NavMeshAgent on 'Lost': (50.00, 0.00, 50.00) is off the navigation mesh",
                             LogLevel::Warning));
    EXPECT_FALSE(lost->isOnNavMesh());
    EXPECT_FALSE(lost->SetDestination({0, 0, 6}));
    StepSeconds(0.5);
    EXPECT_EQ(lost->transform().position(), glm::vec3(50, 0, 50)) << "stands still";

    // A position that is not a number gets its own message, logged before any step has run.
    NavMeshAgent* nowhere = Agent("Nowhere", {std::numeric_limits<float>::quiet_NaN(), 0, 0});
    EXPECT_TRUE(log.Contains("NavMeshAgent on 'Nowhere': not placed", LogLevel::Warning));
    EXPECT_FALSE(nowhere->isOnNavMesh());
    EXPECT_FALSE(nowhere->SetDestination({0, 0, 6}));
    // A frame with the unplaced agent still present must not upset the other agents or the engine.
    Step();

    EXPECT_FALSE(agent->SetDestination({100, 0, 100}));
    EXPECT_TRUE(log.Contains("is off the navigation mesh: the agent keeps its course"));
    EXPECT_FALSE(agent->Warp({100, 0, 100}));
}

/// Levels whose mesh cannot be built: their agents stand still and nothing crashes.
class UnbuildableLevelTest : public NavigationFixture {};

TEST_F(UnbuildableLevelTest, LogsWhyAndItsAgentsStandStill) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing. The fixture is
        // passed in so that they can reach its level builders.
        void (*build)(UnbuildableLevelTest&);
        const char* reason;
        LogLevel level =
            LogLevel::Warning;  // what the level leaves out only warns; a failed build is an error
    };
    const Case cases[] = {
        {"no ground marked",
         [](UnbuildableLevelTest& t) {
             t.Block({0, -0.5f, 0}, {20, 1, 20});
         },
         "scene 'no ground marked' has no walkable ground"},
        {"a ball for ground",
         [](UnbuildableLevelTest&) {
             GameObject* ball = GameObject::Create("Ball");
             ball->transform().SetPosition({0, -5, 0});
             ball->AddComponent<SphereCollider>()->radius = 5.0f;
             ball->AddComponent<NavMeshArea>();
         },
         "the collider of 'Ball' cannot be walkable ground"},
        {"ground too small to stand on", [](UnbuildableLevelTest& t) { t.Ground(0.3f); },
         "Navigation mesh not built", LogLevel::Error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case name also becomes the scene name, which is why the first reason quotes 'no
        // ground marked'.
        LoadSceneText(R"({"objects": []})", c.what);  // a fresh scene for each level
        log.Clear();
        c.build(*this);
        NavMeshAgent* stranded = Agent("Stranded", {0, 0, 0});
        EXPECT_FALSE(stranded->SetDestination({3, 0, 3}));
        StepSeconds(0.5);
        EXPECT_TRUE(log.Contains(c.reason, c.level)) << "why";
        // Only the case whose build is tried and fails logs an error, and that one is declared as
        // expected. The others end in warnings.
        if (c.level == LogLevel::Error) log.ExpectError(c.reason);
        EXPECT_TRUE(log.Contains("Navigation crowd has no mesh: its agents stand still", LogLevel::Warning));
        EXPECT_FALSE(stranded->isOnNavMesh());
        EXPECT_EQ(stranded->transform().position(), glm::vec3(0.0f));
    }
}

class NavigationLevelTest : public NavigationFixture {};

TEST_F(NavigationLevelTest, MarkedGroundCarriesTheMeshAndStaticBoxesStandInTheWay) {
    Ground();
    GameObject* plane = GameObject::Create("Ramp");
    plane->AddComponent<MeshCollider>()->mesh = "Plane";
    plane->AddComponent<NavMeshArea>();
    Block({2, 1, 2}, {1, 2, 1});  // an obstacle by default
    // Area None takes the box out of the mesh altogether: it is neither ground nor obstacle.
    Block({-2, 1, 2}, {1, 2, 1})->AddComponent<NavMeshArea>()->area = NavigationArea::None;
    Block({2, 1, -2}, {1, 2, 1})->AddComponent<Rigidbody>()->isKinematic = true;  // it moves: not static
    // A kinematic body alone would leave the door out like the box before it. The explicit
    // NotWalkable mark overrides that.
    GameObject* door = Block({-2, 1, -2}, {1, 2, 1});
    door->AddComponent<Rigidbody>()->isKinematic = true;
    door->AddComponent<NavMeshArea>()->area = NavigationArea::NotWalkable;
    // A trigger, a disabled collider and an inactive object block nobody, so none of these three
    // may show up among the obstacles.
    Block({5, 1, 5}, {1, 2, 1})->GetComponent<BoxCollider>()->isTrigger = true;
    Block({-5, 1, 5}, {1, 2, 1})->GetComponent<BoxCollider>()->SetEnabled(false);
    Block({5, 1, -5}, {1, 2, 1})->SetActive(false);

    const NavMeshBuildInput input = NavigationSystem::CollectLevel();
    // Of the floor's box only the top face counts as ground, two triangles or 6 indices. The plane
    // adds another 6, which makes 12.
    EXPECT_EQ(input.indices.size(), 2u * 3u + 2u * 3u) << "the floor's top face and the plane";
    // The floor's box spans y -1 to 0, so its corners may be listed at either height, and the
    // plane lies at 0.
    for (const glm::vec3& v : input.vertices) EXPECT_TRUE(v.y == 0.0f || v.y == -1.0f);
    ASSERT_EQ(input.obstacles.size(), 2u);
    EXPECT_EQ(input.obstacles[0].center, glm::vec3(2, 1, 2));
    // Obstacles are stored as half extents: the size (1, 2, 1) becomes (0.5, 1, 0.5).
    EXPECT_EQ(input.obstacles[0].halfExtents, glm::vec3(0.5f, 1.0f, 0.5f));
    EXPECT_EQ(input.obstacles[1].center, glm::vec3(-2, 1, -2)) << "marked NotWalkable, so the door counts";
}

TEST_F(NavigationLevelTest, EachLoadedSceneGetsItsOwnMeshAndKeptAgentsJoinIt) {
    constexpr const char* kLevel = R"({"objects": [
      {"id": "Floor", "position": [0, -0.5, 0], "components": [
        {"type": "BoxCollider", "fields": {"size": [20, 1, 20]}},
        {"type": "NavMeshArea", "fields": {"area": "Walkable"}}]},
      {"id": "Wall", "position": [0, 1, 0], "components": [{"type": "BoxCollider", "fields": {"size": [2, 2, 4]}}]},
      {"id": "Runner", "position": [-6, 0, 0], "components": [
        {"type": "NavMeshAgent", "fields": {"speed": 2, "stoppingDistance": 0.25, "radius": 0.3}}]}
    ]})";
    // A fatal failure inside a helper only leaves the helper, so this wrapper is needed to end the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(LoadSceneText(kLevel, "First"));
    EXPECT_FALSE(log.Contains("", LogLevel::Error));
    auto* runner = GameObject::Find("Runner")->GetComponent<NavMeshAgent>();
    ASSERT_NE(runner, nullptr);
    EXPECT_FLOAT_EQ(runner->speed, 2.0f);
    EXPECT_FLOAT_EQ(runner->stoppingDistance, 0.25f);
    // Must come before the second load, which would otherwise destroy the runner and leave the
    // pointer dangling.
    Object::DontDestroyOnLoad(runner->gameObject());
    Step();
    EXPECT_EQ(log.Count("Navigation mesh built in"), 1) << "at the first physics phase after the load";
    EXPECT_TRUE(runner->isOnNavMesh());

    ASSERT_NO_FATAL_FAILURE(LoadSceneText(kLevel, "Second"));
    // The second level brings a floor, a wall and a runner of its own. With the kept runner that
    // makes 4, so the first floor and wall must be gone.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Untagged").size(), 4u)
        << "the new level and the kept runner";
    Step();
    // The log is not cleared between the loads, so the count goes from 1 to 2: one build for each
    // scene.
    EXPECT_EQ(log.Count("Navigation mesh built in"), 2);
    EXPECT_TRUE(runner->isOnNavMesh()) << "the kept agent joined the new mesh";
    ASSERT_TRUE(runner->SetDestination({6, 0, 0}));
    EXPECT_GT(WalkUntilArrived(*runner, 15.0), 0.0);
    // The stopping distance of 0.25 from the scene text plus a small margin of 0.05.
    EXPECT_LE(glm::distance(runner->transform().position(), glm::vec3(6, 0, 0)), 0.3f);
}

}  // namespace
}  // namespace nav_test
