/*
 * Checks that a character joint holds an arm to a chest, first through components in a running
 * engine and then through the physics world directly. The component tests build both parts as
 * kinematic boxes, join them, hand one or both over to the simulation, and read the result from
 * the transforms after some steps. A joint acts only once it is built and its parts are simulated
 * as needed, so a Step comes before it is queried. The last test feeds the world faulty joint
 * descriptions and expects a logged error and an unset id.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "PhysicsFixture.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

/// A floor whose top is at y 0.5 and a kinematic chest; parts are joined to the chest as a case wants.
class CharacterJointTest : public testing_support::EngineFixture {
protected:
    CharacterJointTest() {
        RegisterPhysicsComponents(registry);
        engine().Start<PhysicsSystem>();
        GameObject::Create("Floor")->AddComponent<BoxCollider>()->size = {20, 1, 20};
        chest = Part("Chest", {0, 5, 0}, {0.4f, 0.8f, 0.4f}, {0, 0, 0});
    }

    /// A box of `size` whose object stands at `at` (its pivot) with the box's centre at `center` from it.
    Rigidbody* Part(const std::string& name, glm::vec3 at, glm::vec3 size, glm::vec3 center) {
        // Parts start kinematic so that nothing falls while a test is still assembling them; the
        // caller releases the ones it wants simulated.
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(at);
        auto* box = object->AddComponent<BoxCollider>();
        box->size = size;
        box->center = center;
        auto* body = object->AddComponent<Rigidbody>();
        body->isKinematic = true;
        return body;
    }

    /// An arm of length 1 reaching out along +x from a shoulder at the chest's side, joined with its twist
    /// axis along the arm.
    CharacterJoint* Arm(float swingLimit) {
        // The chest is 0.4 wide, so x 0.2 is its side, and y 5.2 is 0.2 above its centre. The
        // box's centre lies 0.5 from the pivot, so the arm spans x 0.2 to 1.2 and turns about its
        // end, not its middle.
        arm = Part("Arm", {0.2f, 5.2f, 0}, {1, 0.2f, 0.2f}, {0.5f, 0, 0});
        arm->isKinematic = false;
        auto* joint = arm->gameObject()->AddComponent<CharacterJoint>();
        joint->connectedBody.Reset(chest);
        joint->axis = {1, 0, 0};
        joint->swingLimit = swingLimit;
        return joint;
    }

    /// Degrees the arm points below the horizontal.
    float ArmDroop() const {
        // The arm's own x axis in world space. Pointing along (0.866, -0.5, 0) it gives atan2(0.5,
        // 0.866), or 30 degrees; an arm raised above the horizontal gives a negative angle.
        const glm::vec3 along = arm->transform().right();
        return glm::degrees(std::atan2(-along.y, glm::length(glm::vec2(along.x, along.z))));
    }

    Rigidbody* chest = nullptr;
    Rigidbody* arm = nullptr;
};

TEST_F(CharacterJointTest, AnArmHangsFromItsShoulderAndSwingsNoFurtherThanItsLimit) {
    for (const float limit : {30.0f, 60.0f}) {
        SCOPED_TRACE(limit);
        Arm(limit);
        // The arm starts level and gravity swings it down until the joint stops it, so after three
        // seconds its droop equals the limit. The kinematic chest does not give way.
        Step(180);
        EXPECT_NEAR(ArmDroop(), limit, 4.0f);
        EXPECT_LT(glm::distance(arm->transform().position(), glm::vec3(0.2f, 5.2f, 0)), 0.03f)
            << "the shoulder holds";
        // Clears the shoulder, because the next limit is tried with a new arm in the same place.
        Object::Destroy(arm->gameObject());
        Step();
    }
}

TEST_F(CharacterJointTest, KinematicPartsIgnoreTheJointUntilPhysicsTakesThemAndItHoldsThemThen) {
    CharacterJoint* joint = Arm(30.0f);
    // The chest is kinematic already, so now neither part is simulated and the joint has nothing
    // to move.
    arm->isKinematic = true;
    Step(30);
    EXPECT_FALSE(engine().Service<PhysicsSystem>().world().IsJointActive(joint->joint()));
    EXPECT_FLOAT_EQ(ArmDroop(), 0.0f) << "the animation's pose, not the joint's";

    chest->isKinematic = false;
    arm->isKinematic = false;
    Step();
    EXPECT_TRUE(engine().Service<PhysicsSystem>().world().IsJointActive(joint->joint()));
    Step(180);
    EXPECT_LT(chest->transform().position().y, 1.5f) << "the chest fell to the floor";
    // The shoulder in the chest's own space is (0.2, 5.2, 0) - (0, 5, 0) = (0.2, 0.2, 0).
    // Transforming it finds the spot however the chest has tumbled.
    const glm::vec3 shoulder = chest->transform().TransformPoint({0.2f, 0.2f, 0});
    EXPECT_LT(glm::distance(arm->transform().position(), shoulder), 0.05f) << "with its arm on";
}

TEST_F(CharacterJointTest, APartDestroyedLeavesTheOtherFreeAndAJointWithoutItsPartsWarns) {
    CharacterJoint* joint = Arm(30.0f);
    Step(30);
    // Destroying one part must release the joint as well: its id is unset afterwards and the arm,
    // no longer held, drops.
    Object::Destroy(chest->gameObject());
    Step(120);
    EXPECT_FALSE(joint->joint().IsSet());
    EXPECT_LT(arm->transform().position().y, 1.0f) << "fell to the floor";

    GameObject::Create("Loose")->AddComponent<CharacterJoint>();
    // Three steps and a single message: the missing body is not reported again at each step.
    Step(3);
    EXPECT_EQ(log.Count("CharacterJoint on 'Loose'"), 1);
    EXPECT_TRUE(log.Contains("CharacterJoint on 'Loose': it needs a Rigidbody", LogLevel::Warning));
}

}  // namespace

namespace physics_test {
namespace {

TEST(JointWorldTest, AJointNeedsTwoBodiesUsableFramesAndLimitsWithinHalfATurn) {
    // Declared before the world and so destroyed after it, which keeps the capture in place for
    // the world's whole life.
    testing_support::LogCapture log;
    PhysicsWorld world;
    const BodyId a = world.CreateBox(Desc({0, 0, 0}, BodyKind::Simulated), glm::vec3(0.5f));
    const BodyId b = world.CreateBox(Desc({0, 2, 0}, BodyKind::Kinematic), glm::vec3(0.5f));
    BodyDesc trigger = Desc({0, 4, 0}, BodyKind::Trigger);
    const BodyId volume = world.CreateSphere(trigger, 1.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        BodyId body;
        BodyId connected;
        glm::vec3 anchor;
        float swing;
        const char* problem;
    };
    // Each row has one fault, so the message it expects can come from that fault alone. The limits
    // 200 and -1 lie on either side of the accepted range.
    const Case cases[] = {
        {a, BodyId{}, {}, 45, "the connected body is not in the world"},
        {a, volume, {}, 45, "is a trigger"},
        {a, a, {}, 45, "joined to itself"},
        {a, b, {nan, 0, 0}, 45, "must be finite"},
        {a, b, {}, 200, "must lie within 0-180"},
        {a, b, {}, -1, "must lie within 0-180"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        log.ExpectError(c.problem);
        JointDesc desc;
        desc.body = c.body;
        desc.connectedBody = c.connected;
        desc.frame.position = c.anchor;
        desc.swingLimit = c.swing;
        EXPECT_FALSE(world.CreateJoint(desc).IsSet());
        EXPECT_TRUE(log.Contains(c.problem, LogLevel::Error));
    }
    // The defaults for frame and limits are usable, so two distinct solid bodies are enough for a
    // valid joint.
    JointDesc good;
    good.body = a;
    good.connectedBody = b;
    const JointId joint = world.CreateJoint(good);
    ASSERT_TRUE(joint.IsSet());
    world.Step(kFrame);
    EXPECT_TRUE(world.IsJointActive(joint));
    world.Remove(b);
    EXPECT_FALSE(world.IsJointActive(joint)) << "a body that goes takes the constraint with it";
    // A further step must not bring the joint back once one of its bodies is gone.
    world.Step(kFrame);
    EXPECT_FALSE(world.IsJointActive(joint));
}

}  // namespace
}  // namespace physics_test
