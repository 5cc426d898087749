/*
 * Times single ray casts straight against PhysicsWorld, without the engine or its components. A
 * seeded generator first places the bodies and then fills a table of rays, so the level and the
 * rays repeat from run to run. The timed loop walks that table, which keeps random numbers and
 * trigonometry out of the figure.
 */
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>
#include <glm/gtc/constants.hpp>

#include "platform/object/LayerMask.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

using platform::BodyDesc;
using platform::PhysicsWorld;

constexpr float kHalfArea = 20.0f;  // a 40 x 40 level

struct Ray {
    glm::vec3 origin;
    glm::vec3 direction;
};

/// 200 boxes and 100 capsules, placed the same way in every run.
void BuildLevel(PhysicsWorld& world, std::mt19937& random) {
    std::uniform_real_distribution<float> place(-kHalfArea, kHalfArea);
    std::uniform_real_distribution<float> size(0.3f, 1.5f);
    std::uniform_real_distribution<float> turn(0.0f, glm::two_pi<float>());
    for (int i = 0; i < 300; ++i) {
        BodyDesc desc;
        desc.ownerKey = static_cast<std::uint64_t>(i);
        desc.pose.position = {place(random), 1.0f, place(random)};
        desc.pose.rotation = glm::angleAxis(turn(random), glm::vec3(0.0f, 1.0f, 0.0f));
        // Bodies 0 to 199 are boxes with the default kind, and 200 to 299 are kinematic capsules.
        // Both share one loop, so their keys do not overlap.
        if (i < 200) {
            world.CreateBox(desc, {size(random), 1.0f, size(random)});
        } else {
            desc.kind = platform::BodyKind::Kinematic;
            world.CreateCapsule(desc, 0.4f, 1.8f);
        }
    }
}

std::vector<Ray> MakeRays(std::mt19937& random) {
    std::uniform_real_distribution<float> place(-kHalfArea, kHalfArea);
    std::uniform_real_distribution<float> turn(0.0f, glm::two_pi<float>());
    std::vector<Ray> rays(1024);
    for (Ray& ray : rays) {
        const float angle = turn(random);
        // Rays start at the height of the bodies' centres and stay level, so they cross the level
        // instead of passing over it. The direction has length 1.
        ray = {{place(random), 1.0f, place(random)}, {std::cos(angle), 0.0f, std::sin(angle)}};
    }
    return rays;
}

void BM_Raycast30m(benchmark::State& state) {
    std::mt19937 random(1234);
    PhysicsWorld world;
    BuildLevel(world, random);
    world.Step(1.0f / 60.0f);
    const std::vector<Ray> rays = MakeRays(random);
    std::size_t next = 0;
    std::int64_t hits = 0;
    for (auto _ : state) {
        const Ray& ray = rays[next];
        // Starts again after ray 1,023, since there are usually far more iterations than rays.
        next = (next + 1) % rays.size();
        const auto hit = world.Raycast(ray.origin, ray.direction, 30.0f, platform::LayerMask::kAll);
        hits += hit ? 1 : 0;
        // Keeps the compiler from dropping the cast's result as unused.
        benchmark::DoNotOptimize(hit);
    }
    // One cast per iteration, so this is the share of rays that hit something within 30 m.
    state.counters["hit_ratio"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Raycast30m);

}  // namespace
