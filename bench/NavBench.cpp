/*
 * Measures navigation on generated levels: how long a mesh takes to build, and what a frame costs
 * for a crowd of 100 agents on such a mesh. Both kinds of benchmark get their geometry from
 * RandomLevel and draw from one seeded generator, so the order of the draws is part of the level.
 * The crowd runs build their mesh once, walk it for a while untimed, and then time single frames.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/log/Log.h"
#include "platform/nav/NavCrowd.h"
#include "platform/nav/NavMesh.h"

namespace {

using platform::AgentId;
using platform::NavCrowd;
using platform::NavMesh;
using platform::NavMeshBuildInput;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kTile = 2.0f;  // the level maps' grid

/// A square level `size` metres across, its floor in 2 m tiles, with boxes placed the same way every run.
NavMeshBuildInput RandomLevel(float size, int boxes, std::mt19937& random) {
    NavMeshBuildInput input;
    const int tiles = static_cast<int>(size / kTile);
    const float origin = -size / 2.0f;
    // There is one more row and column of corners than of tiles: 40 m gives 20 tiles a side and 21
    // × 21 = 441 vertices.
    for (int z = 0; z <= tiles; ++z) {
        for (int x = 0; x <= tiles; ++x)
            input.vertices.push_back({origin + x * kTile, 0.0f, origin + z * kTile});
    }
    for (int z = 0; z < tiles; ++z) {
        for (int x = 0; x < tiles; ++x) {
            // Vertices lie row by row, so the next row is tiles + 1 further on. With 20 tiles, x =
            // 1 and z = 2 give corner 43 and below 64, hence the triangles 43, 64, 44 and 44, 64,
            // 65. This winding makes both face up.
            const auto corner = static_cast<std::uint32_t>(z * (tiles + 1) + x);
            const auto below = corner + static_cast<std::uint32_t>(tiles + 1);
            input.indices.insert(input.indices.end(),
                                 {corner, below, corner + 1, corner + 1, below, below + 1});
        }
    }
    // Centres stay 1 m inside the edge: for 40 m, origin is -20 and the range is -19 to 19.
    std::uniform_real_distribution<float> place(origin + 1.0f, -origin - 1.0f);
    std::uniform_real_distribution<float> extent(0.3f, 1.5f);
    std::uniform_real_distribution<float> turn(0.0f, glm::two_pi<float>());
    for (int i = 0; i < boxes; ++i) {
        // Each box stands on the floor from 0 to 2 m and is turned about the vertical axis. Braced
        // initialisers are evaluated left to right, which keeps the draws in a fixed order.
        input.obstacles.push_back({.center = {place(random), 1.0f, place(random)},
                                   .halfExtents = {extent(random), 1.0f, extent(random)},
                                   .rotation = glm::angleAxis(turn(random), glm::vec3{0.0f, 1.0f, 0.0f})});
    }
    return input;
}

// A draw for which NearestPoint finds nothing is dropped and another is made. There is no limit on
// tries, so the mesh must have ground within reach of the square.
glm::vec3 RandomPointOnMesh(NavMesh& mesh, float size, std::mt19937& random) {
    std::uniform_real_distribution<float> place(-size / 2.0f, size / 2.0f);
    for (;;) {
        if (const std::optional<glm::vec3> point = mesh.NearestPoint({place(random), 0.0f, place(random)})) {
            return *point;
        }
    }
}

void BuildBenchmark(benchmark::State& state, float size, int boxes) {
    platform::Log::SetMinimumLevel(platform::LogLevel::Warning);
    std::mt19937 random(2024);
    // The geometry is made before the loop, so only NavMesh::Build and what follows it in the loop
    // are timed.
    const NavMeshBuildInput input = RandomLevel(size, boxes, random);
    int polygons = 0;
    for (auto _ : state) {
        const std::shared_ptr<NavMesh> mesh = NavMesh::Build(input, platform::DefaultNavMeshSettings());
        // A build that gives no mesh shows up as 0 polygons.
        polygons = mesh ? mesh->PolygonCount() : 0;
        benchmark::DoNotOptimize(mesh.get());
    }
    state.counters["polygons"] = polygons;
}

void BM_NavMeshBuild40x40(benchmark::State& state) {
    BuildBenchmark(state, 40.0f, 60);
}
BENCHMARK(BM_NavMeshBuild40x40)->Unit(benchmark::kMillisecond);

// The shooter's largest level.
void BM_NavMeshBuild100x100(benchmark::State& state) {
    BuildBenchmark(state, 100.0f, 200);
}
BENCHMARK(BM_NavMeshBuild100x100)->Unit(benchmark::kMillisecond);

/// 100 agents walking between random points; one that arrives gets a new random target in its frame.
void CrowdBenchmark(benchmark::State& state, float size, int boxes) {
    platform::Log::SetMinimumLevel(platform::LogLevel::Warning);
    std::mt19937 random(7);
    const std::shared_ptr<NavMesh> mesh =
        NavMesh::Build(RandomLevel(size, boxes, random), platform::DefaultNavMeshSettings());
    NavCrowd crowd{mesh};
    std::vector<AgentId> agents;
    for (int i = 0; i < 100; ++i) {
        agents.push_back(
            crowd.AddAgent(RandomPointOnMesh(*mesh, size, random), platform::DefaultAgentParams()));
    }
    int retargets = 0;
    const auto frame = [&] {
        for (const AgentId id : agents) {
            // An agent still waiting for its path is left alone, otherwise it would be sent
            // somewhere new in every frame until the path came.
            if (crowd.HasPath(id) || crowd.PathPending(id)) continue;
            crowd.SetDestination(id, RandomPointOnMesh(*mesh, size, random));
            ++retargets;
        }
        crowd.Update(kFrame);
    };
    // 120 frames are 2 s of walking, which keeps the first burst of 100 path requests out of the
    // timed frames.
    for (int warmUp = 0; warmUp < 120; ++warmUp) frame();
    // Cleared so that the average below, which divides by the timed iterations, leaves out the
    // warm-up.
    retargets = 0;
    for (auto _ : state) frame();
    state.counters["retargets/frame"] = benchmark::Counter(retargets, benchmark::Counter::kAvgIterations);
}

void BM_Crowd100(benchmark::State& state) {
    CrowdBenchmark(state, 40.0f, 60);
}
BENCHMARK(BM_Crowd100)->Unit(benchmark::kMillisecond);

// The shooter's heavy frame: the same crowd on its largest level.
void BM_Crowd100Level100x100(benchmark::State& state) {
    CrowdBenchmark(state, 100.0f, 200);
}
BENCHMARK(BM_Crowd100Level100x100)->Unit(benchmark::kMillisecond);

}  // namespace
