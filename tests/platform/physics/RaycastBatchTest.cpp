/*
 * Checks ray casts through a crowded physics world against two independent references. The fixture
 * builds the bodies and 600 rays from one seeded generator, and keeps both lists so that the tests
 * can replay them. The first test casts the rays one by one and then as a batch on pools of
 * several sizes, expecting identical results. The second puts each body alone into a world of its
 * own, works out the nearest hit per ray from those, and compares it with the cast through the
 * full world.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "PhysicsFixture.h"
#include "platform/object/LayerMask.h"
#include "platform/physics/RaycastCommand.h"
#include "platform/work/WorkerPool.h"

namespace physics_test {
namespace {

using platform::BodyHit;
using platform::BodyKind;
using platform::LayerMask;
using platform::RaycastCommand;

// Serves both as the length of an endless ray and, in the nearest-hit lists, as the mark for no
// hit yet.
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kHalfLevel = 25.0f;

/// A body of the busy level, so each can also be put in a world of its own.
struct Body {
    enum class Shape { Box, Capsule, Sphere, Floor } shape;
    platform::BodyDesc desc;
    // Read according to the shape: a box uses all three values, a capsule x and y, a sphere x
    // alone, and the floor none.
    glm::vec3 size;
};

platform::BodyId Create(platform::PhysicsWorld& world, const Body& body) {
    static const std::vector<glm::vec3> floor = {{-kHalfLevel, 0, -kHalfLevel},
                                                 {kHalfLevel, 0, -kHalfLevel},
                                                 {kHalfLevel, 0, kHalfLevel},
                                                 {-kHalfLevel, 0, kHalfLevel}};
    // Two triangles that share the diagonal from corner 0 to corner 2 and together cover the
    // square.
    static const std::vector<std::uint32_t> triangles = {0, 1, 2, 0, 2, 3};
    switch (body.shape) {
        case Body::Shape::Box:
            return world.CreateBox(body.desc, body.size);
        case Body::Shape::Capsule:
            return world.CreateCapsule(body.desc, body.size.x, body.size.y);
        case Body::Shape::Sphere:
            return world.CreateSphere(body.desc, body.size.x);
        case Body::Shape::Floor:
            return world.CreateMesh(body.desc, floor, triangles);
    }
    return {};
}

/// Turned boxes, moving capsules (some on the ignored layer), spheres and a mesh floor, placed the same
/// way every run, and rays of every kind through them: short and endless, along an axis, from inside a
/// body, through the ignored layer or not.
class RaycastBatchTest : public PhysicsFixture {
protected:
    RaycastBatchTest() {
        // All positions, sizes, turns and rays draw from this one generator in sequence. One more
        // or one fewer draw anywhere shifts everything after it, and with it the number of rays
        // that hit.
        std::mt19937 random(20270103);
        std::uniform_real_distribution<float> place(-kHalfLevel, kHalfLevel);
        std::uniform_real_distribution<float> size(0.2f, 2.0f);
        std::uniform_real_distribution<float> turn(0.0f, 6.2831853f);
        // Starts at 1 because the second test uses 0 for a ray without an owner. The floor gets 1,
        // the boxes 2 to 121, the capsules 122 to 161 and the spheres 162 to 181.
        std::uint64_t owner = 1;
        const auto desc = [&](float y, BodyKind kind, int layer) {
            auto d = Desc({place(random), y, place(random)}, kind, layer, owner++);
            d.pose.rotation = glm::angleAxis(turn(random), glm::vec3(0.0f, 1.0f, 0.0f));
            return d;
        };
        bodies.push_back({Body::Shape::Floor, Desc({0, 0, 0}, BodyKind::Static, 0, owner++), {}});
        for (int i = 0; i < 120; ++i)
            bodies.push_back(
                {Body::Shape::Box, desc(1.0f, BodyKind::Static, 0), {size(random), 1.0f, size(random)}});
        for (int i = 0; i < 40; ++i) {
            // Every fifth capsule, 8 of the 40, goes on the ignored layer, so that the ray masks
            // make a difference.
            const int layer = i % 5 == 0 ? LayerMask::kIgnore : 9;
            bodies.push_back(
                {Body::Shape::Capsule, desc(0.9f, BodyKind::Kinematic, layer), {0.4f, 1.8f, 0.0f}});
        }
        // Centre height and size are separate draws, so a sphere may dip through the floor or hang
        // above it.
        for (int i = 0; i < 20; ++i)
            bodies.push_back(
                {Body::Shape::Sphere, desc(size(random), BodyKind::Static, 0), {size(random), 0, 0}});
        std::vector<platform::BodyId> ids;
        for (const Body& body : bodies) ids.push_back(Create(world, body));
        // Capsules that moved leave Bullet's tree of moving bodies reshaped, as walking enemies do.
        StepFrames(2);
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            if (bodies[i].shape != Body::Shape::Capsule) continue;
            // The stored description has to follow the move, since the second test rebuilds each
            // body from it; with the old pose the lone capsule would stand somewhere other than in
            // the full world.
            bodies[i].desc.pose = {{place(random), 0.9f, place(random)}, glm::quat(1, 0, 0, 0)};
            world.SetPose(ids[i], bodies[i].desc.pose);
        }
        StepFrames(1);

        std::uniform_real_distribution<float> height(0.1f, 2.5f);
        const float lengths[] = {5.0f, 30.0f, kInfinity};
        // Length and mask both hang on i % 3: the rays of length 5 skip the ignored layer, while
        // those of length 30 and the endless ones see all layers. The axis case overrides the
        // downward tilt. Ray 77, a multiple of both 7 and 11, therefore runs level along -z, and
        // as 77 % 3 is 2 it is endless and sees all layers.
        for (int i = 0; i < 600; ++i) {
            const float angle = turn(random);
            glm::vec3 direction{std::cos(angle), i % 7 == 0 ? -0.3f : 0.0f, std::sin(angle)};
            if (i % 11 == 0) direction = {0.0f, 0.0f, i % 2 == 0 ? 1.0f : -1.0f};
            const std::uint32_t mask =
                i % 3 == 0 ? LayerMask::AllExcept(LayerMask::kIgnore) : LayerMask::kAll;
            rays.push_back({{place(random), height(random), place(random)}, direction, lengths[i % 3], mask});
        }
    }

    // Keeps one entry per ray, empty for a miss, so index i means the same ray in every list. The
    // world is a parameter so that the same rays can go through the full level or a single body.
    std::vector<std::optional<BodyHit>> CastOneByOne(const platform::PhysicsWorld& on) const {
        std::vector<std::optional<BodyHit>> hits;
        for (const RaycastCommand& ray : rays)
            hits.push_back(on.Raycast(ray.origin, ray.direction, ray.maxDistance, ray.layerMask));
        return hits;
    }

    std::vector<Body> bodies;
    std::vector<RaycastCommand> rays;
};

TEST_F(RaycastBatchTest, ABatchOnAnyNumberOfWorkersHitsWhatSingleRaysHit) {
    const std::vector<std::optional<BodyHit>> reference = CastOneByOne(world);
    int met = 0;
    for (const auto& hit : reference) met += hit ? 1 : 0;
    // Guards the comparison itself: if nearly all rays missed or all hit, equal results would
    // prove little. Of 600 rays at least 201 must hit and at least 11 miss.
    ASSERT_GT(met, 200) << "the level is busy enough to tell walks apart";
    ASSERT_LT(met, 590) << "and some rays miss";
    // Includes a pool of 0 workers, which must still answer the whole batch.
    for (const int workers : {0, 1, 3, 7}) {
        SCOPED_TRACE(workers);
        platform::WorkerPool pool(workers);
        // Sized up front, as the batch puts the answer to ray i at index i, and made anew for each
        // pool so that no earlier result can pass for a new one.
        std::vector<std::optional<BodyHit>> hits(rays.size());
        world.Raycast(rays, hits, pool);
        for (std::size_t i = 0; i < rays.size(); ++i) {
            SCOPED_TRACE(i);
            ASSERT_EQ(hits[i].has_value(), reference[i].has_value());
            if (!hits[i]) continue;
            EXPECT_EQ(hits[i]->body, reference[i]->body);
            // Exactly: the same walk and the same tests, only on another thread.
            EXPECT_EQ(hits[i]->distance, reference[i]->distance);
            EXPECT_EQ(hits[i]->point, reference[i]->point);
            EXPECT_EQ(hits[i]->normal, reference[i]->normal);
        }
    }
}

// The walk skips whole branches of Bullet's trees; cast against each body alone, the nearest of all
// must be the one the walk found.
TEST_F(RaycastBatchTest, TheWalkFindsTheNearestOfAllBodies) {
    std::vector<float> nearest(rays.size(), kInfinity);
    std::vector<float> runnerUp(rays.size(), kInfinity);
    std::vector<std::uint64_t> owner(rays.size(), 0);
    // 181 bodies times 600 rays makes 108,600 casts, each against a single body, so there is no
    // other branch to skip wrongly.
    for (const Body& body : bodies) {
        platform::PhysicsWorld alone;
        Create(alone, body);
        alone.Step(0.0f);
        const std::vector<std::optional<BodyHit>> hits = CastOneByOne(alone);
        for (std::size_t i = 0; i < rays.size(); ++i) {
            if (!hits[i]) continue;
            if (hits[i]->distance < nearest[i]) {
                // The old nearest must move down before it is overwritten. With distances 8, 5 and
                // 6 in turn, nearest goes 8, 5, 5 and runnerUp goes infinity, 8, 6.
                runnerUp[i] = nearest[i];
                nearest[i] = hits[i]->distance;
                owner[i] = body.desc.ownerKey;
            } else {
                runnerUp[i] = std::min(runnerUp[i], hits[i]->distance);
            }
        }
    }
    const std::vector<std::optional<BodyHit>> walked = CastOneByOne(world);
    for (std::size_t i = 0; i < rays.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(walked[i].has_value(), nearest[i] < kInfinity);
        if (!walked[i]) continue;
        EXPECT_NEAR(walked[i]->distance, nearest[i], 1e-4f);
        // Where two bodies lie almost equally far, such as 5.0 and 5.0005, either may win, so the
        // owner is compared only when the gap exceeds 1e-3. A ray that met one body has an
        // infinite runner-up and is therefore checked.
        if (runnerUp[i] - nearest[i] > 1e-3f) {
            // Compares owner keys rather than body ids, since the ids come from different worlds
            // while the key travels with the description.
            EXPECT_EQ(walked[i]->ownerKey, owner[i]);
        }
    }
}

}  // namespace
}  // namespace physics_test
