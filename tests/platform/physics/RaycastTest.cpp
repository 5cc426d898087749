/*
 * Casts rays straight into a physics world, without an engine or components, and checks the body,
 * point, normal and distance that come back. Bodies are made from a short description plus a
 * shape, and a ray can be cast right after that with no step in between. A miss is an empty
 * result. Tests that run through a table build a fresh world per row where an earlier body could
 * get in the way, while the others use the fixture's world and its captured log.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "PhysicsFixture.h"
#include "platform/object/LayerMask.h"

namespace physics_test {
namespace {

using platform::BodyId;
using platform::BodyKind;
using platform::LayerMask;

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr glm::vec3 kAlongX{1.0f, 0.0f, 0.0f};

using RaycastTest = PhysicsFixture;

struct MaskCase {
    const char* name;
    bool capsule;
    int layer;
    std::uint32_t mask;
    // Whether the mask is expected to let the ray find the body.
    bool hits;
};

TEST_F(RaycastTest, MaskIncludesOrExcludesExactlyTheBodysLayer) {
    const MaskCase cases[] = {
        {"box, all layers", false, 3, LayerMask::kAll, true},
        {"box, its own bit", false, 3, LayerMask::Bit(3), true},
        {"box, every other bit", false, 3, LayerMask::AllExcept(3), false},
        {"box, a neighbouring bit", false, 3, LayerMask::Bit(4), false},
        {"box on layer 31, the sign bit", false, 31, LayerMask::Bit(31), true},
        {"capsule, all layers", true, 5, LayerMask::kAll, true},
        {"capsule on ignore, gameplay mask", true, LayerMask::kIgnore,
         LayerMask::AllExcept(LayerMask::kIgnore), false},
        {"capsule, empty mask", true, 5, 0u, false},
    };
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A world per row, since the bodies all stand in the same place and an earlier one would
        // be hit instead.
        platform::PhysicsWorld local;
        const auto desc = Desc({5.0f, 0.0f, 0.0f}, BodyKind::Static, c.layer, 7);
        const BodyId id =
            c.capsule ? local.CreateCapsule(desc, 0.5f, 2.0f) : local.CreateBox(desc, glm::vec3(1.0f));
        const auto hit = local.Raycast({0.0f, 0.0f, 0.0f}, kAlongX, 100.0f, c.mask);
        // Fatal on a mismatch; the id is then compared only when there is a hit to read.
        ASSERT_EQ(hit.has_value(), c.hits);
        if (hit) {
            EXPECT_EQ(hit->body, id);
        }
    }
}

TEST_F(RaycastTest, ExcludedNearBodyLetsTheRayReachTheOneBehind) {
    // The capsule is nearer but on the ignored layer. The ray must go on through it to the wall,
    // whose front face is at 8 - 1 = 7, rather than end as a miss.
    world.CreateCapsule(Desc({3.0f, 0.0f, 0.0f}, BodyKind::Kinematic, LayerMask::kIgnore), 0.3f, 1.8f);
    const BodyId wall = world.CreateBox(Desc({8.0f, 0.0f, 0.0f}, BodyKind::Static, 0, 11), glm::vec3(1.0f));
    const auto hit =
        world.Raycast({0.0f, 0.0f, 0.0f}, kAlongX, kInfinity, LayerMask::AllExcept(LayerMask::kIgnore));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, wall);
    EXPECT_EQ(hit->ownerKey, 11u);
    EXPECT_NEAR(hit->distance, 7.0f, 1e-4f);
}

TEST_F(RaycastTest, NormalOfEveryFaceOfPlainAndRotatedBoxes) {
    // Three different half extents, so a face mistaken for one on another axis shows up in the
    // distance as well as in the normal.
    const glm::vec3 halfExtents{1.0f, 2.0f, 0.5f};
    const glm::vec3 center{2.0f, 1.0f, -3.0f};
    // One box is aligned with the world and the other is turned about a slanted axis, which leaves
    // none of its faces square to a world axis.
    const glm::quat rotations[] = {
        glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
        glm::angleAxis(glm::radians(37.0f), glm::normalize(glm::vec3(1.0f, 2.0f, 3.0f))),
    };
    const glm::vec3 faces[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const glm::quat& rotation : rotations) {
        platform::PhysicsWorld local;
        auto desc = Desc(center);
        desc.pose.rotation = rotation;
        local.CreateBox(desc, halfExtents);
        for (const glm::vec3& face : faces) {
            SCOPED_TRACE(testing::Message() << "face (" << face.x << ", " << face.y << ", " << face.z
                                            << "), rotation w " << rotation.w);
            const glm::vec3 normal = rotation * face;
            // Picks the half extent along the face's axis: for (0, -1, 0) it is 2. The offset
            // below then keeps to the other two axes, 0.3 * 1 and 0.3 * 0.5, before it is rotated.
            const float depth = glm::dot(glm::abs(face), halfExtents);
            // Off the face's centre, so an edge or a neighbouring face would give a different answer.
            const glm::vec3 offset =
                rotation * (glm::vec3(0.3f) * (glm::vec3(1.0f) - glm::abs(face)) * halfExtents);
            // Starts 6 from the plane through the centre, so a face at depth 2 is met after 4.
            const glm::vec3 origin = center + offset + normal * 6.0f;
            const auto hit = local.Raycast(origin, -normal, 20.0f, LayerMask::kAll);
            ASSERT_TRUE(hit);
            ExpectNear(hit->normal, normal, 1e-4f);
            ExpectNear(hit->point, center + offset + normal * depth, 1e-3f);
            EXPECT_NEAR(hit->distance, 6.0f - depth, 1e-3f);
        }
    }
}

TEST_F(RaycastTest, ThinWallIsHitOnItsSurface) {
    world.CreateBox(Desc({4.0f, 0.0f, 0.0f}), {0.01f, 2.0f, 2.0f});
    const auto hit = world.Raycast({0.0f, 0.5f, 0.5f}, kAlongX, 10.0f, LayerMask::kAll);
    ASSERT_TRUE(hit);
    // The wall is only 0.02 thick. The tolerance is far smaller, so an answer at its middle, 4, or
    // at its far side, 4.01, would fail.
    EXPECT_NEAR(hit->distance, 3.99f, 1e-4f);
}

struct CapsuleRay {
    const char* name;
    glm::quat rotation;
    glm::vec3 origin;
    glm::vec3 direction;
    // When false, the point and normal of the row are left empty and not compared.
    bool hits;
    glm::vec3 point;
    glm::vec3 normal;
};

TEST_F(RaycastTest, CapsuleIsHitExactlyOnItsSideAndEnds) {
    // Radius 0.5 and 3 tip to tip: the side runs from y = -1 to 1, the tips are at y = -1.5 and 1.5.
    const glm::quat upright(1.0f, 0.0f, 0.0f, 0.0f);
    // A quarter turn about z lays the capsule's long axis along x.
    const glm::quat lying = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 0.0f, 1.0f));
    // The length of each component of a unit vector at 45 degrees, about 0.707.
    const float diagonal = std::sqrt(0.5f);
    // The slanting ray aims at the centre of the lower end sphere, (0, -1, 0), so it meets the
    // surface 0.5 before it and the normal is the exact reverse of the ray. For the lying capsule,
    // the end sphere is centred at x 1: a ray at x 1.3 is 0.3 off, meets it at height sqrt(0.25 -
    // 0.09) = 0.4, and the normal is (0.3, 0.4) / 0.5 = (0.6, 0.8).
    const CapsuleRay rays[] = {
        {"side", upright, {4, 0.7f, 0}, {-1, 0, 0}, true, {0.5f, 0.7f, 0}, {1, 0, 0}},
        {"top tip", upright, {0, 9, 0}, {0, -1, 0}, true, {0, 1.5f, 0}, {0, 1, 0}},
        {"bottom tip along the axis", upright, {0, -9, 0}, {0, 1, 0}, true, {0, -1.5f, 0}, {0, -1, 0}},
        {"lower end, slanting up",
         upright,
         {-0.5f * diagonal - 3.0f, -1.0f - 0.5f * diagonal - 3.0f, 0},
         {diagonal, diagonal, 0},
         true,
         {-0.5f * diagonal, -1.0f - 0.5f * diagonal, 0},
         {-diagonal, -diagonal, 0}},
        {"just past the side", upright, {4, 0, 0.51f}, {-1, 0, 0}, false, {}, {}},
        {"from inside the side, upwards", upright, {0.2f, 0.0f, 0.0f}, {0, 1, 0}, false, {}, {}},
        {"lying along x, from above", lying, {0.8f, 5, 0}, {0, -1, 0}, true, {0.8f, 0.5f, 0}, {0, 1, 0}},
        {"lying along x, its end sphere",
         lying,
         {1.3f, 5, 0},
         {0, -1, 0},
         true,
         {1.3f, 0.4f, 0},
         {0.6f, 0.8f, 0}},
        {"lying along x, its tip", lying, {9, 0, 0}, {-1, 0, 0}, true, {1.5f, 0, 0}, {1, 0, 0}},
    };
    for (const CapsuleRay& ray : rays) {
        SCOPED_TRACE(ray.name);
        platform::PhysicsWorld local;
        auto desc = Desc({0.0f, 0.0f, 0.0f});
        desc.pose.rotation = ray.rotation;
        local.CreateCapsule(desc, 0.5f, 3.0f);
        const auto hit = local.Raycast(ray.origin, ray.direction, 20.0f, LayerMask::kAll);
        // Covers the expected misses too, such as the ray 0.01 outside the side and the one that
        // starts within the capsule.
        ASSERT_EQ(hit.has_value(), ray.hits);
        if (!hit) continue;
        ExpectNear(hit->point, ray.point, 1e-4f);
        ExpectNear(hit->normal, ray.normal, 1e-4f);
    }
}

TEST_F(RaycastTest, BouncedRayLeavesItsWallAndMeetsTheOpposite) {
    // The aim line: each bounce starts on the wall it reflects from.
    const BodyId left = world.CreateBox(Desc({-2.0f, 0.0f, 0.0f}), {0.5f, 2.0f, 50.0f});
    // The inner faces of the two walls are at x -1.5 and 1.5, which is why every hit below has an
    // absolute x of 1.5.
    const BodyId right = world.CreateBox(Desc({2.0f, 0.0f, 0.0f}), {0.5f, 2.0f, 50.0f});
    glm::vec3 origin{0.0f, 0.0f, 0.0f};
    glm::vec3 direction = glm::normalize(glm::vec3(1.0f, 0.0f, 0.4f));
    for (int bounce = 0; bounce < 8; ++bounce) {
        SCOPED_TRACE(testing::Message() << "bounce " << bounce);
        const auto hit = world.Raycast(origin, direction, 10.0f, LayerMask::kAll);
        ASSERT_TRUE(hit);
        // The first ray leaves the middle towards the right wall, so even bounces belong to the
        // right and odd ones to the left. Reporting the wall the ray starts on would break this
        // alternation.
        EXPECT_EQ(hit->body, bounce % 2 == 0 ? right : left);
        EXPECT_NEAR(std::abs(hit->point.x), 1.5f, 1e-4f);
        origin = hit->point;
        // Only x changes sign. Each crossing is 3 wide and moves 1.2 along z, so eight hits end at
        // about z 9, well within the walls' half length of 50.
        direction = glm::reflect(direction, hit->normal);
    }
}

TEST_F(RaycastTest, NearestOfTwoBodiesWinsWhateverTheirOrder) {
    // The farther body is created first, so creation order would give the wrong answer to the
    // forward ray. From the other side the box is the nearer one, so the last created does not
    // simply win either.
    world.CreateBox(Desc({9.0f, 0.0f, 0.0f}, BodyKind::Static, 0, 1), glm::vec3(1.0f));
    const BodyId nearer = world.CreateSphere(Desc({4.0f, 0.0f, 0.0f}, BodyKind::Static, 0, 2), 1.0f);
    const auto forward = world.Raycast({0.0f, 0.0f, 0.0f}, kAlongX, 100.0f, LayerMask::kAll);
    ASSERT_TRUE(forward);
    EXPECT_EQ(forward->body, nearer);
    EXPECT_EQ(forward->ownerKey, 2u);
    EXPECT_NEAR(forward->distance, 3.0f, 1e-3f);
    const auto backward = world.Raycast({20.0f, 0.0f, 0.0f}, -kAlongX, 100.0f, LayerMask::kAll);
    ASSERT_TRUE(backward);
    EXPECT_EQ(backward->ownerKey, 1u);
}

TEST_F(RaycastTest, RayThroughEmptySpaceHitsNothing) {
    world.CreateBox(Desc({5.0f, 0.0f, 0.0f}), glm::vec3(1.0f));
    // An infinite length is used so that the misses come from the direction and not from the ray's
    // end.
    EXPECT_FALSE(world.Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, kInfinity, LayerMask::kAll));
    EXPECT_FALSE(world.Raycast({0.0f, 0.0f, 0.0f}, -kAlongX, kInfinity, LayerMask::kAll));
    EXPECT_FALSE(platform::PhysicsWorld().Raycast({0.0f, 0.0f, 0.0f}, kAlongX, kInfinity, LayerMask::kAll));
    // A plain miss is an ordinary result and must not write to the log, unlike an unusable ray.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(RaycastTest, RayStartingInsideABodyPassesOutOfIt) {
    // The gun sits inside the player's own capsule; its laser must reach the wall.
    const BodyId wall = world.CreateBox(Desc({6.0f, 0.0f, 0.0f}), glm::vec3(1.0f));
    const std::function<void(platform::PhysicsWorld&)> shells[] = {
        [](auto& w) {
            w.CreateCapsule(Desc({0.0f, 0.0f, 0.0f}, BodyKind::Kinematic), 0.5f, 2.0f);
        },
        [](auto& w) {
            w.CreateBox(Desc({0.0f, 0.0f, 0.0f}), glm::vec3(0.5f));
        },
        [](auto& w) {
            w.CreateSphere(Desc({0.0f, 0.0f, 0.0f}), 0.5f);
        },
    };
    for (const auto& shell : shells) {
        // The shells stay in the world, so the second ray starts inside two bodies and the third
        // inside three. The origin lies within all of them, and none may stop the ray.
        shell(world);
        const auto hit = world.Raycast({0.1f, 0.2f, 0.0f}, kAlongX, kInfinity, LayerMask::kAll);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->body, wall);
    }
}

TEST_F(RaycastTest, LengthLimitsTheRayUnlessInfinite) {
    world.CreateBox(Desc({700.0f, 0.0f, 0.0f}), glm::vec3(1.0f));
    // Stands as far behind the origin as the other is ahead; the ray runs one way only and must
    // not report it.
    world.CreateBox(Desc({-700.0f, 0.0f, 0.0f}), glm::vec3(1.0f));
    // The near face is at 700 - 1 = 699, so 698.9 ends just short of it and 699.1 just reaches it.
    // A length of 0 reaches nothing.
    EXPECT_FALSE(world.Raycast({0.0f, 0.0f, 0.0f}, kAlongX, 698.9f, LayerMask::kAll));
    EXPECT_TRUE(world.Raycast({0.0f, 0.0f, 0.0f}, kAlongX, 699.1f, LayerMask::kAll));
    EXPECT_FALSE(world.Raycast({0.0f, 0.0f, 0.0f}, kAlongX, 0.0f, LayerMask::kAll));
    const auto far = world.Raycast({0.0f, 0.0f, 0.0f}, kAlongX, kInfinity, LayerMask::kAll);
    ASSERT_TRUE(far);
    EXPECT_NEAR(far->distance, 699.0f, 1e-3f);
    ExpectNear(far->point, {699.0f, 0.0f, 0.0f}, 1e-3f);
}

TEST_F(RaycastTest, DirectionNeedNotBeUnitLength) {
    world.CreateBox(Desc({5.0f, 0.0f, 0.0f}), glm::vec3(1.0f));
    // The length of 10 is in world units, whatever the direction's own length. Multiplied by this
    // direction it would reach only 0.01, and the box 4 away would be missed.
    const auto hit = world.Raycast({0.0f, 0.0f, 0.0f}, {0.001f, 0.0f, 0.0f}, 10.0f, LayerMask::kAll);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4.0f, 1e-4f);
}

TEST_F(RaycastTest, TriggerVolumesAreNeverHit) {
    // In front of the wall and on the same layer, so only its kind makes the ray pass through.
    world.CreateBox(Desc({3.0f, 0.0f, 0.0f}, BodyKind::Trigger), glm::vec3(1.0f));
    const BodyId wall = world.CreateBox(Desc({8.0f, 0.0f, 0.0f}), glm::vec3(1.0f));
    const auto hit = world.Raycast({0.0f, 0.0f, 0.0f}, kAlongX, kInfinity, LayerMask::kAll);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, wall);
}

TEST_F(RaycastTest, DisabledOrRemovedColliderIsNotHit) {
    const BodyId box = world.CreateBox(Desc({5.0f, 0.0f, 0.0f}), glm::vec3(1.0f));
    // No step follows this or the later changes: switching off, switching on and removing count
    // for the very next ray.
    world.SetEnabled(box, false);
    EXPECT_FALSE(world.Raycast({0.0f, 0.0f, 0.0f}, kAlongX, 10.0f, LayerMask::kAll));
    world.SetEnabled(box, true);
    EXPECT_TRUE(world.Raycast({0.0f, 0.0f, 0.0f}, kAlongX, 10.0f, LayerMask::kAll));
    world.Remove(box);
    EXPECT_FALSE(world.Raycast({0.0f, 0.0f, 0.0f}, kAlongX, 10.0f, LayerMask::kAll));
}

TEST_F(RaycastTest, MeshIsHitFromEitherSideWithTheNormalFacingTheRay) {
    const std::vector<glm::vec3> vertices{{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
    // Two triangles share the diagonal from vertex 0 to 2 and are wound so that their front faces
    // up. The ray from below meets the back, and its normal is turned to face the ray.
    const std::vector<std::uint32_t> indices{0, 2, 1, 0, 3, 2};
    const BodyId floor = world.CreateMesh(Desc({0.0f, 1.0f, 0.0f}), vertices, indices);
    // With x 1 and z 2 the rays stay off the shared diagonal, where x equals z, so each meets the
    // inside of one triangle.
    const auto fromAbove = world.Raycast({1.0f, 4.0f, 2.0f}, {0.0f, -1.0f, 0.0f}, 10.0f, LayerMask::kAll);
    const auto fromBelow = world.Raycast({1.0f, -4.0f, 2.0f}, {0.0f, 1.0f, 0.0f}, 10.0f, LayerMask::kAll);
    ASSERT_TRUE(fromAbove && fromBelow);
    EXPECT_EQ(fromAbove->body, floor);
    ExpectNear(fromAbove->point, {1.0f, 1.0f, 2.0f}, 1e-4f);
    ExpectNear(fromAbove->normal, {0.0f, 1.0f, 0.0f}, 1e-4f);
    ExpectNear(fromBelow->normal, {0.0f, -1.0f, 0.0f}, 1e-4f);
}

struct BadRay {
    const char* name;
    glm::vec3 origin;
    glm::vec3 direction;
    float maxDistance;
};

TEST_F(RaycastTest, UnusableRayIsLoggedAndHitsNothing) {
    // The box stands where a sound ray along x would hit it, so the misses below come from the ray
    // being refused and not from empty space.
    world.CreateBox(Desc({5.0f, 0.0f, 0.0f}), glm::vec3(1.0f));
    const float nan = std::nanf("");
    const BadRay rays[] = {
        {"zero direction", {0, 0, 0}, {0, 0, 0}, 10.0f},
        {"NaN direction", {0, 0, 0}, {nan, 0, 0}, 10.0f},
        {"infinite direction", {0, 0, 0}, {kInfinity, 0, 0}, 10.0f},
        {"NaN origin", {nan, 0, 0}, kAlongX, 10.0f},
        {"NaN length", {0, 0, 0}, kAlongX, nan},
        {"negative length", {0, 0, 0}, kAlongX, -1.0f},
    };
    for (const BadRay& ray : rays) {
        SCOPED_TRACE(ray.name);
        // Each row must produce its own warning, not pass on the one from the row before.
        log.Clear();
        EXPECT_FALSE(world.Raycast(ray.origin, ray.direction, ray.maxDistance, LayerMask::kAll));
        EXPECT_TRUE(log.Contains("ray from", platform::LogLevel::Warning));
    }
}

}  // namespace
}  // namespace physics_test
