/*
 * Times one engine step while enemies keep walking between random points and one component casts a
 * batch of rays. The benchmark builds the level, then the navigation mesh over it, then puts each
 * enemy on a point of that mesh, so this order must hold. One Shared object, living in the
 * benchmark function, links the parts: the components take points and rays from it and add to its
 * counts. Warm-up steps run before the timed ones, and the counts are cleared between the two.
 */
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/log/Log.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshArea.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/object/ComponentRegistry.h"
#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

using namespace platform;

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr float kLevelSize = 100.0f;
constexpr int kObstacles = 200;
constexpr int kAgents = 100;
constexpr int kRaysPerFrame = 500;

struct Ray {
    glm::vec3 origin;
    glm::vec3 direction;
};

/// What the patrols and the gun share: the random sequence and the counts the benchmark reports.
struct Shared {
    // One generator with a fixed seed feeds the boxes, the rays, the starting points and then the
    // patrols, in that order, so one draw more or fewer shifts all that follow.
    std::mt19937 random{99};
    std::vector<Ray> rays;
    // Carried from frame to frame: at 500 rays a frame, the 4096 prepared rays wrap round during
    // the ninth frame.
    std::size_t nextRay = 0;
    std::int64_t retargets = 0;
    std::int64_t hits = 0;
    std::int64_t casts = 0;

    glm::vec3 RandomPoint() {
        // From -49 to 49 on both axes, 1 m inside the edge of the ground.
        std::uniform_real_distribution<float> place(-kLevelSize / 2.0f + 1.0f, kLevelSize / 2.0f - 1.0f);
        return {place(random), 0.0f, place(random)};
    }
};

/// An enemy walking to a random point, and to another once it arrives.
class Patrol final : public Component {
public:
    // Not owned, and used without a null check, so it must be set before the first step.
    Shared* shared = nullptr;

    void Update() override {
        NavMeshAgent* agent = GetComponent<NavMeshAgent>();
        if (agent->pathPending() || agent->hasPath()) return;
        // A point inside an obstacle is refused; the next frame tries another.
        agent->SetDestination(shared->RandomPoint());
        // Counts requests, so a refused point adds one as well.
        ++shared->retargets;
    }
};

/// The frame's ray casts: lasers, aim lines and enemy sight, 30 m each, closest hit, cast as one batch.
class Gun final : public Component {
public:
    Shared* shared = nullptr;

    void Update() override {
        // The size is the same every frame, so the buffers are allocated once and then reused.
        commands_.resize(kRaysPerFrame);
        hits_.resize(kRaysPerFrame);
        for (RaycastCommand& command : commands_) {
            const Ray& ray = shared->rays[shared->nextRay];
            shared->nextRay = (shared->nextRay + 1) % shared->rays.size();
            command = {ray.origin, ray.direction, 30.0f};
        }
        shared->hits += Physics::Raycast(commands_, hits_);
        shared->casts += kRaysPerFrame;
    }

private:
    std::vector<RaycastCommand> commands_;
    std::vector<RaycastHit> hits_;
};

void BuildLevel(std::mt19937& random) {
    GameObject* ground = GameObject::Create("Ground");
    // The slab is 1 m thick, so its top lies at y = 0, the height RandomPoint uses. The boxes, 2 m
    // high and centred at y = 1, stand on it.
    ground->transform().SetPosition({0.0f, -0.5f, 0.0f});
    ground->AddComponent<BoxCollider>()->size = {kLevelSize, 1.0f, kLevelSize};
    ground->AddComponent<NavMeshArea>();
    std::uniform_real_distribution<float> place(-kLevelSize / 2.0f + 1.0f, kLevelSize / 2.0f - 1.0f);
    std::uniform_real_distribution<float> extent(0.6f, 3.0f);
    std::uniform_real_distribution<float> turn(0.0f, glm::two_pi<float>());
    for (int i = 0; i < kObstacles; ++i) {
        GameObject* box = GameObject::Create("Box");
        box->SetTag("Box");
        box->transform().SetPosition({place(random), 1.0f, place(random)});
        box->transform().SetRotation(glm::angleAxis(turn(random), glm::vec3(0.0f, 1.0f, 0.0f)));
        box->AddComponent<BoxCollider>()->size = {extent(random), 2.0f, extent(random)};
    }
}

void AddEnemy(Shared& shared, glm::vec3 position) {
    GameObject* enemy = GameObject::Create("Enemy");
    enemy->SetTag("Enemy");
    enemy->transform().SetPosition(position);
    auto* body = enemy->AddComponent<CapsuleCollider>();
    body->radius = 0.4f;
    body->height = 1.8f;
    // Half the height, so the capsule's foot is at the object's position.
    body->center = {0.0f, 0.9f, 0.0f};
    enemy->AddComponent<Rigidbody>()->isKinematic = true;
    enemy->AddComponent<NavMeshAgent>();
    enemy->AddComponent<Patrol>()->shared = &shared;
}

std::vector<Ray> MakeRays(std::mt19937& random) {
    std::uniform_real_distribution<float> place(-kLevelSize / 2.0f, kLevelSize / 2.0f);
    std::uniform_real_distribution<float> turn(0.0f, glm::two_pi<float>());
    // Prepared before timing, so the measured frames pay for no random draws or trigonometry for
    // their rays.
    std::vector<Ray> rays(4096);
    for (Ray& ray : rays) {
        const float angle = turn(random);
        ray = {{place(random), 1.0f, place(random)}, {std::cos(angle), 0.0f, std::sin(angle)}};
    }
    return rays;
}

// The shooter's heavy frame through the engine's components: 100 enemies patrolling a 100 × 100 m level
// of 200 boxes, and 500 ray casts of 30 m. The argument is the engine's worker threads (-1: its default).
// Time is the frame's wall-clock time, CPU the whole process's, workers included.
void BM_PatrolFrame(benchmark::State& state) {
    Log::SetMinimumLevel(LogLevel::Error);
    ComponentRegistry registry;
    Engine engine(EngineSettings{.workerThreads = static_cast<int>(state.range(0))}, registry);
    NavigationSystem& navigation = engine.Start<NavigationSystem>();
    Shared shared;
    BuildLevel(shared.random);
    shared.rays = MakeRays(shared.random);
    navigation.EnsureMesh();
    // A draw with no mesh point near it is not counted but drawn again, so the loop ends with
    // exactly kAgents enemies.
    for (int placed = 0; placed < kAgents;) {
        if (const std::optional<glm::vec3> point = navigation.mesh()->NearestPoint(shared.RandomPoint())) {
            AddEnemy(shared, *point);
            ++placed;
        }
    }
    GameObject::Create("Player")->AddComponent<Gun>()->shared = &shared;
    for (int warmUp = 0; warmUp < 120; ++warmUp) engine.Step(kFrame);
    // Drops what the warm-up counted, so both counters describe timed frames only; nextRay keeps
    // its place.
    shared.retargets = shared.hits = shared.casts = 0;
    for (auto _ : state) engine.Step(kFrame);
    // Divided by the iterations: 50 retargets over 100 frames show as 0.5.
    state.counters["retargets/frame"] =
        benchmark::Counter(static_cast<double>(shared.retargets), benchmark::Counter::kAvgIterations);
    state.counters["hit_ratio"] = static_cast<double>(shared.hits) / static_cast<double>(shared.casts);
    Log::SetMinimumLevel(LogLevel::Info);
}
// The library may call the function several times to settle the iteration count; each call repeats
// the whole setup and warm-up, outside the timed loop.
BENCHMARK(BM_PatrolFrame)
    ->ArgName("workers")
    ->Arg(-1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace
