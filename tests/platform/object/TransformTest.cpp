/*
 * Checks how a transform combines its own pose with its parent's, and how it converts between
 * angles, directions and rotations. The expected values fix the conventions: forward is +Z, right
 * is +X, and a positive yaw turns forward towards +X. Angles are in degrees.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/object/GameObject.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class TransformTest : public testing_support::EngineFixture {};

// Each axis must differ by less than 1e-4. On failure both vectors are printed, as the single
// true-or-false check would not show them.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-4f)))
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

}  // namespace

TEST_F(TransformTest, ChildFollowsParentPoseAndKeepsWorldPoseWhenReparented) {
    auto* parent = GameObject::Create("Parent");
    auto* child = GameObject::Create("Child");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetEulerAngles({0, 90, 0});
    // With false the child keeps its local values, which now count from the parent; the local
    // position is then set explicitly.
    child->transform().SetParent(&parent->transform(), false);
    child->transform().SetLocalPosition({0, 0, 1});
    // Yaw 90° turns local +Z towards world +X.
    ExpectNear(child->transform().position(), {11, 0, 0});
    ExpectNear(child->transform().forward(), {1, 0, 0});

    // With true the world pose is kept, so with no parent left the local position has to become
    // (11, 0, 0).
    child->transform().SetParent(nullptr, true);
    ExpectNear(child->transform().position(), {11, 0, 0});
    ExpectNear(child->transform().forward(), {1, 0, 0});
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
    auto* object = GameObject::Create("A");
    object->transform().SetPosition({1, 0, 1});
    object->transform().LookAt({1, 0, 5});
    ExpectNear(object->transform().forward(), {0, 0, 1});
    // From (1, 0, 1) to (-3, 0, 1) is straight along -X. With up at +Y, the right side then points
    // along +Z.
    object->transform().LookAt({-3, 0, 1});
    ExpectNear(object->transform().forward(), {-1, 0, 0});
    ExpectNear(object->transform().right(), {0, 0, 1});
    object->transform().LookAt({1, 0, 1});  // onto itself: unchanged
    ExpectNear(object->transform().forward(), {-1, 0, 0});
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    auto* object = GameObject::Create("A");
    // All angles lie between 0 and 360, and 270 and 350 must come back as such, not as -90 and
    // -10. The pitch of 80 stays short of 90, where yaw and roll can no longer be told apart.
    for (glm::vec3 angles :
         {glm::vec3(0, 0, 0), glm::vec3(30, 45, 10), glm::vec3(0, 270, 0), glm::vec3(80, 10, 350)}) {
        object->transform().SetEulerAngles(angles);
        ExpectNear(object->transform().eulerAngles(), angles);
    }
}

TEST_F(TransformTest, RotateAboutAnAxisInSelfAndWorldSpace) {
    auto* object = GameObject::Create("A");
    object->transform().SetEulerAngles({0, 90, 0});
    object->transform().Rotate({0, 1, 0}, 90, Space::World);
    ExpectNear(object->transform().forward(), {0, 0, -1});
    // After a yaw of 180 the own right axis is world -X. The same turn about world +X would point
    // forward up instead of down, so this tells the two spaces apart.
    object->transform().Rotate({1, 0, 0}, 90, Space::Self);  // pitch down around the own right axis
    ExpectNear(object->transform().forward(), {0, -1, 0});
}

TEST_F(TransformTest, RefusesCyclesInTheHierarchy) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    b->transform().SetParent(&a->transform());
    // Would make each the parent of the other; the call is refused and the earlier link stays as
    // it was.
    a->transform().SetParent(&b->transform());
    EXPECT_EQ(a->transform().parent(), nullptr);
    EXPECT_EQ(b->transform().parent(), &a->transform());
}
