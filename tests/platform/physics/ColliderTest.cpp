/*
 * Exercises physics components the way a game uses them: objects are created with colliders and
 * rigid bodies, the engine is stepped, and rays from the static Physics::Raycast show where the
 * bodies are. The fixture registers the component types and starts the physics system; the tests
 * share that engine and the captured log. Enabling a collider puts it in the world at once, but a
 * later change to a transform reaches the rays only after a Step, so most tests change something,
 * step, then cast. The second fixture adds a ball parented to a character and switches it between
 * following its transform and being simulated.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "platform/object/GameObject.h"
#include "platform/object/LayerMask.h"
#include "platform/object/Object.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// Compares axis by axis, so the tolerance bounds each component rather than the distance, and a
// failure names the axis that is off.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class ColliderTest : public testing_support::EngineFixture {
protected:
    ColliderTest() {
        // Registration and the physics service come before any test body runs, so Make and the
        // scene loader can be used from a test's first line.
        RegisterPhysicsComponents(registry);
        engine().Start<PhysicsSystem>();
    }

    // Position and layer are set before the component is added, because a collider enters the
    // world as soon as it is enabled. A ray cast right after Make therefore finds it in place
    // without a Step.
    template <class C>
    C* Make(const std::string& name, glm::vec3 position, int layer = 0) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(position);
        object->SetLayer(layer);
        return object->AddComponent<C>();
    }

    /// The object a ray along +z from (x, y, -10) meets first, or "" for a miss.
    static std::string HitAlongZ(float x, float y = 0.0f, std::uint32_t mask = LayerMask::kAll) {
        RaycastHit hit;
        // Returns before hit is read, since a miss leaves its collider empty and there is no
        // object to name.
        if (!Physics::Raycast({x, y, -10.0f}, {0.0f, 0.0f, 1.0f}, hit, Physics::kInfinity, mask)) return "";
        return hit.gameObject()->name();
    }
};

TEST_F(ColliderTest, RaysHitBoxesAndCapsulesThroughLayerMasks) {
    // Both shapes keep their default size. The wall's front face is at 5 - 0.5 = 4.5 and the
    // capsule's side at 10 - 0.5 = 9.5, straight behind it, so the mask alone decides which one
    // the ray reports.
    auto* wall = Make<BoxCollider>("Wall", {0, 0, 5});
    wall->gameObject()->SetTag("Wall");
    auto* enemy = Make<CapsuleCollider>("Enemy", {0, 0, 10}, 9);
    enemy->gameObject()->SetTag("Enemy");

    struct Case {
        const char* what;
        std::uint32_t mask;
        // A null tag means the ray is expected to miss; distance is then not looked at.
        const char* tag;
        float distance;
    };
    const Case cases[] = {
        {"every layer", LayerMask::kAll, "Wall", 4.5f},
        {"all but the wall's", LayerMask::AllExcept(0), "Enemy", 9.5f},
        {"only the enemy's", LayerMask::Bit(9), "Enemy", 9.5f},
        {"neither", LayerMask::AllExcept(0) & LayerMask::AllExcept(9), nullptr, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit hit;
        const bool found = Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 30.0f, c.mask);
        // Fatal on a mismatch, because the checks below read the hit and would have nothing to
        // read after an unexpected miss.
        ASSERT_EQ(found, c.tag != nullptr);
        if (!found) {
            EXPECT_FALSE(hit.collider);
            continue;
        }
        EXPECT_TRUE(hit.gameObject()->CompareTag(c.tag));
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        // The ray starts at the origin and runs along +z, so the z of the point it meets equals
        // the distance travelled.
        ExpectNear(hit.point, {0, 0, c.distance}, 1e-4f);
        ExpectNear(hit.normal, {0, 0, -1}, 1e-4f);
    }

    // Moving an object to the "ignore" layer lets every gameplay ray through it from the next step.
    wall->gameObject()->SetLayer(LayerMask::kIgnore);
    Step();
    EXPECT_EQ(HitAlongZ(0.0f, 0.0f, LayerMask::AllExcept(LayerMask::kIgnore)), "Enemy");
}

TEST_F(ColliderTest, HitNormalsAreTheFacesOfATurnedBox) {
    auto* box = Make<BoxCollider>("Mirror", {0, 1, 0});
    // Size and rotation both change after the box has entered the world, so the Step below is what
    // brings them to the rays.
    box->size = {2, 2, 2};
    const glm::quat turn = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0));
    box->transform().SetRotation(turn);
    Step();
    for (const glm::vec3 face : {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0),
                                 glm::vec3(0, -1, 0), glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)}) {
        // The face (1, 0, 0) turned 30 degrees about y points along (0.866, 0, -0.5), while the
        // top and bottom normals stay as they were. The ray starts 5 out from the centre along the
        // normal and the half extent is 1, which leaves a distance of 4.
        const glm::vec3 normal = turn * face;
        SCOPED_TRACE(testing::Message() << "face " << face.x << "," << face.y << "," << face.z);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(glm::vec3(0, 1, 0) + 5.0f * normal, -normal, hit));
        ExpectNear(hit.normal, normal, 1e-4f);
        EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
        EXPECT_EQ(hit.collider.Get(), box);
    }
}

TEST_F(ColliderTest, RaysFromEmptySpaceAndFromInsideAColliderMissIt) {
    // The near face is at 400 - 0.5 = 399.5, so the ray of length 399 at the end falls half a unit
    // short of it.
    Make<BoxCollider>("Far", {0, 0, 400});
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1}, hit)) << "nothing behind the origin, however far";
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit)) << "an infinite ray reaches the far box";
    EXPECT_NEAR(hit.distance, 399.5f, 1e-3f);
    // This origin is the centre of the box. Its surface is not reported on the way out, so an
    // object can cast from within its own collider.
    EXPECT_FALSE(Physics::Raycast({0, 0, 400}, {0, 0, 1}, hit)) << "a ray starting inside passes out unhit";
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 399.0f)) << "stops short of it";
}

TEST_F(ColliderTest, CollidersFollowTheirTransformWithItsScaleAtEachStep) {
    auto* box = Make<BoxCollider>("Crate", {0, 0, 0});
    // The offset is along the ray, so the next check holds whether or not it has already reached
    // the body.
    box->center = {0, 0, 1};
    EXPECT_EQ(HitAlongZ(0.0f), "Crate") << "in the world as soon as it is enabled";
    box->transform().SetPosition({3, 0, 0});
    // The transform is at x 3 but the body is still at x 0 until the Step below.
    EXPECT_EQ(HitAlongZ(3.0f), "") << "rays see the poses of the latest step";
    Step();
    EXPECT_EQ(HitAlongZ(3.0f), "Crate");
    EXPECT_EQ(HitAlongZ(0.0f), "");

    // The half width becomes 0.5 * 4 = 2 around x 3, so the box spans x 1 to 5 and a ray at 4.9
    // just meets it. In depth the centre moves to 1 * 2 = 2 and the half depth grows to 0.5 * 2 =
    // 1, which puts the near face at z 1.
    box->transform().SetLocalScale({4, 1, 2});
    Step();
    EXPECT_EQ(HitAlongZ(4.9f), "Crate") << "scale widens the box to 4";
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({3, 0, -10}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.point.z, 1.0f, 1e-4f) << "the centre scales too: at z 2, half depth 1";
}

TEST_F(ColliderTest, InactiveDisabledOrDestroyedCollidersLeaveTheWorld) {
    enum class Way { Deactivate, Disable, Destroy };
    for (const Way way : {Way::Deactivate, Way::Disable, Way::Destroy}) {
        SCOPED_TRACE(static_cast<int>(way));
        // Each way gets a box of its own at the same spot, so the one before has to be gone by the
        // end of its pass.
        auto* box = Make<BoxCollider>("Crate", {0, 0, 0});
        Step();
        ASSERT_EQ(HitAlongZ(0.0f), "Crate");
        switch (way) {
            case Way::Deactivate:
                box->gameObject()->SetActive(false);
                break;
            case Way::Disable:
                box->SetEnabled(false);
                break;
            case Way::Destroy:
                Object::Destroy(box->gameObject());
                break;
        }
        // Leaving the world is checked only after a step, whereas coming back below is checked
        // without one.
        Step();
        EXPECT_EQ(HitAlongZ(0.0f), "");
        // A destroyed box cannot be switched on again, so its pass ends here and box is not
        // touched any more.
        if (way == Way::Destroy) continue;
        way == Way::Deactivate ? box->gameObject()->SetActive(true) : box->SetEnabled(true);
        EXPECT_EQ(HitAlongZ(0.0f), "Crate") << "back at once";
        Object::Destroy(box->gameObject());
        Step();
    }
}

TEST_F(ColliderTest, CollidersAuthoredInASceneFile) {
    // Stops the test when the scene fails to load, since the checks below need its objects. Fields
    // left out of the text keep the component's defaults, such as the unit size of a box.
    ASSERT_NO_FATAL_FAILURE(LoadSceneText(R"({"objects": [
      {"id": "Floor", "position": [0, -1, 0], "scale": [10, 1, 10],
       "components": [{"type": "MeshCollider", "fields": {"mesh": "Plane"}}]},
      {"id": "Log", "position": [0, 0, 0],
       "components": [{"type": "CapsuleCollider", "fields": {"radius": 0.5, "height": 4, "direction": "Z-Axis"}}]},
      {"id": "Ghost", "position": [5, 0, 0], "components": [{"type": "SphereCollider", "enabled": false}]},
      {"id": "Zone", "position": [-5, 0, 0], "components": [{"type": "BoxCollider", "fields": {"isTrigger": true}}]}
    ]})"));
    EXPECT_FALSE(log.Contains("", LogLevel::Error));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, -10}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject()->name(), "Log");
    // An upright capsule of radius 0.5 would be met at z -0.5, a distance of 9.5, so 8 also shows
    // that the authored direction was applied.
    EXPECT_NEAR(hit.distance, 8.0f, 1e-4f) << "the capsule lies along z, tip at -2";
    // At x 4, z 4 the ray passes well beside the log and drops from y 5 to the floor's y -1. The
    // scaled plane reaches 5 from its centre on each side, so the same ray at 6 misses.
    ASSERT_TRUE(Physics::Raycast({4, 5, 4}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject()->name(), "Floor");
    EXPECT_NEAR(hit.distance, 6.0f, 1e-4f) << "the plane is scaled to 10 x 10";
    EXPECT_FALSE(Physics::Raycast({6, 5, 6}, {0, -1, 0}, hit)) << "and no wider";
    // These rays run at y 0, one unit above the floor plane, so the disabled sphere and the
    // trigger box are all they could have met.
    EXPECT_EQ(HitAlongZ(5.0f), "") << "a disabled collider is out";
    EXPECT_EQ(HitAlongZ(-5.0f), "") << "rays pass through triggers";
}

TEST_F(ColliderTest, ASimulatedBodyAuthoredInASceneFallsAndAnUnusableMassIsReplaced) {
    ASSERT_NO_FATAL_FAILURE(LoadSceneText(R"({"objects": [
      {"id": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "fields": {"size": [10, 1, 10]}}]},
      {"id": "Crate", "position": [0, 3, 0], "components": [
        {"type": "BoxCollider"}, {"type": "Rigidbody", "fields": {"mass": -2}}]}
    ]})"));
    // The warning names the object and quotes the rejected value, so the scene entry can be found
    // from the log.
    EXPECT_TRUE(log.Contains("Rigidbody on 'Crate': mass -2", LogLevel::Warning));
    StepSeconds(2.0);
    // The floor's top is at -0.5 + 0.5 = 0, so the unit crate comes to rest with its centre half a
    // unit above it.
    EXPECT_NEAR(GameObject::Find("Crate")->transform().position().y, 0.5f, 0.05f) << "resting on the floor";
    EXPECT_FALSE(log.Contains("", LogLevel::Error));
}

TEST_F(ColliderTest, UnusableSizesAndPosesAreLoggedOnceWithTheObjectAndSkipped) {
    struct Case {
        const char* name;
        // Plain function pointers suffice because the lambdas in the table capture nothing; they
        // work only on the object passed in.
        void (*spoil)(GameObject&);
        void (*repair)(GameObject&);
        bool sizeError = true;  // a pose that is not finite only warns: the collider waits where it was
    };
    const Case cases[] = {
        {"Flat",
         [](GameObject& o) {
             // The collider is enabled with its default size before the size is spoiled, so the
             // steps must also take it out of the world again. The squashed and lost objects are
             // spoiled first and never have a usable start.
             o.AddComponent<BoxCollider>()->size = {0, 1, 1};
         },
         [](GameObject& o) {
             o.GetComponent<BoxCollider>()->size = {1, 1, 1};
         }},
        {"Squashed",
         [](GameObject& o) {
             o.transform().SetLocalScale({1, 0, 1});
             o.AddComponent<BoxCollider>();
         },
         [](GameObject& o) {
             o.transform().SetLocalScale({1, 1, 1});
         }},
        {"Negative", [](GameObject& o) { o.AddComponent<SphereCollider>()->radius = -1.0f; },
         [](GameObject& o) { o.GetComponent<SphereCollider>()->radius = 0.5f; }},
        {"Thin", [](GameObject& o) { o.AddComponent<CapsuleCollider>()->radius = 0.0f; },
         [](GameObject& o) { o.GetComponent<CapsuleCollider>()->radius = 0.5f; }},
        {"Lost",
         [](GameObject& o) {
             o.transform().SetPosition({std::numeric_limits<float>::quiet_NaN(), 0, 0});
             o.AddComponent<BoxCollider>();
         },
         [](GameObject& o) {
             o.transform().SetPosition({0, 0, 0});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The count below must cover this case alone.
        log.Clear();
        GameObject* object = GameObject::Create(c.name);
        c.spoil(*object);
        // Three steps meet the same fault three times, yet the count must stay at one: the message
        // is not repeated at each step.
        Step(3);
        EXPECT_EQ(log.Count(std::string("on '") + c.name + "'"), 1);
        if (c.sizeError) log.ExpectError(std::string("on '") + c.name + "': its size comes to");
        EXPECT_EQ(HitAlongZ(0.0f), "");
        c.repair(*object);
        Step();
        EXPECT_EQ(HitAlongZ(0.0f), c.name) << "joins once repaired";
        // All cases stand at the origin, so this object must be gone before the next one checks
        // for an empty ray.
        Object::Destroy(object);
        Step();
    }
    log.Clear();
    RaycastHit hit;
    // The world is empty by now, so the miss alone proves little; the warning is what shows that
    // the ray was refused.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit));
    EXPECT_TRUE(log.Contains("skipped", LogLevel::Warning)) << "a ray without a direction";
}

TEST_F(ColliderTest, AMeshStaysStaticAndAnUnknownMeshIsLogged) {
    auto* mesh = Make<MeshCollider>("Ground", {0, 0, 0});
    // The request is refused with one message over three steps, and the mesh goes on as an
    // ordinary solid collider.
    mesh->isTrigger = true;
    Step(3);
    EXPECT_EQ(log.Count("MeshCollider on 'Ground': a triangle mesh cannot be a trigger"), 1);
    EXPECT_EQ(HitAlongZ(0.0f), "Ground") << "still solid";

    log.Clear();
    GameObject* odd = GameObject::Create("Odd");
    // Inactive while the name is set, so the collider does not come up with its default mesh
    // first. Activating it looks the mesh up, and the message is there before any Step.
    odd->SetActive(false);
    odd->transform().SetPosition({5, 0, 0});
    odd->AddComponent<MeshCollider>()->mesh = "Teapot";
    odd->SetActive(true);
    EXPECT_EQ(log.Count("MeshCollider on 'Odd': no mesh named 'Teapot'"), 1);
    log.ExpectError("MeshCollider on 'Odd': no mesh named 'Teapot'");
    Step();
    EXPECT_EQ(HitAlongZ(5.0f), "");
}

/// A floor whose top is at y 0.5, and a ball of radius 0.5 hanging at (0, 3, 0) as a part of a character.
class RagDollTest : public ColliderTest {
protected:
    // The floor, the character and the ball are placed and the ball is made kinematic before the
    // first Step, so gravity never acts on it until a test switches it over.
    void SetUp() override {
        Make<BoxCollider>("Floor", {0, 0, 0})->size = {20, 1, 20};
        character = GameObject::Create("Character");
        character->transform().SetPosition({0, 2, 0});
        part = Make<SphereCollider>("Hand", {0, 3, 0});
        // Parenting keeps the world position: the hand stays at y 3, which is 1 above the
        // character at y 2, and from then on moves with it.
        part->transform().SetParent(&character->transform());
        body = part->gameObject()->AddComponent<Rigidbody>();
        body->isKinematic = true;
        Step();
    }

    // Looks down from y 10 at the body in the physics world, not at the transform, so the two can
    // be compared. A miss, or another collider on top, gives -1, which is below the floor and so
    // matches no height the tests expect.
    float PartTopAt(float x) {
        RaycastHit hit;
        if (!Physics::Raycast({x, 10, 0}, {0, -1, 0}, hit) || hit.collider.Get() != part) return -1.0f;
        return hit.point.y;
    }

    GameObject* character = nullptr;
    SphereCollider* part = nullptr;
    Rigidbody* body = nullptr;
};

TEST_F(RagDollTest, KinematicPartsFollowTheirTransformUntilSwitchedToPhysics) {
    Step(30);
    EXPECT_FLOAT_EQ(part->transform().position().y, 3.0f) << "no gravity while kinematic";
    character->transform().SetPosition({2, 2, 0});
    Step();
    EXPECT_NEAR(PartTopAt(2.0f), 3.5f, 1e-4f) << "the body follows the animated hierarchy";

    body->isKinematic = false;
    // Two seconds of simulation. The ball comes to rest at the floor's top plus its radius, 0.5 +
    // 0.5 = 1.
    Step(120);
    EXPECT_NEAR(part->transform().position().y, 1.0f, 0.05f) << "fell onto the floor";
    EXPECT_NEAR(part->transform().position().x, 2.0f, 0.05f);
    EXPECT_NEAR(PartTopAt(2.0f), part->transform().position().y + 0.5f, 1e-3f) << "transform and body agree";
    EXPECT_FLOAT_EQ(character->transform().position().y, 2.0f) << "the parent stays";

    body->isKinematic = true;
    // The fall left the ball at y 1, so it now sits 1 below the character at y 2. Moving the
    // parent back to x 0 carries it to (0, 1, 0), and its top is at 1.5.
    character->transform().SetPosition({0, 2, 0});
    Step();
    EXPECT_NEAR(PartTopAt(0.0f), 1.5f, 0.05f) << "kinematic again: carried with its parent";
}

TEST_F(RagDollTest, AKickGivenWithTheSwitchToPhysicsMovesThePartAndAKickWhileKinematicIsDropped) {
    body->AddVelocity({3, 0, 0});
    // Steps while still kinematic, so the kick has every chance to be applied or stored before the
    // switch.
    Step(10);
    body->isKinematic = false;
    Step(20);
    EXPECT_NEAR(part->transform().position().x, 0.0f, 1e-4f) << "the kick while kinematic is gone";

    body->isKinematic = true;
    Step();
    body->isKinematic = false;
    // The kick comes before any Step has seen the switch, and must still count. At 60 steps a
    // second, 30 steps at 3 m/s cover 1.5.
    body->AddVelocity({3, 0, 0});
    Step(30);
    EXPECT_NEAR(part->transform().position().x, 1.5f, 0.1f) << "3 m/s for half a second";
}

TEST_F(RagDollTest, WithoutGravityASimulatedPartStaysAfloat) {
    body->useGravity = false;
    body->isKinematic = false;
    Step(60);
    EXPECT_NEAR(part->transform().position().y, 3.0f, 1e-4f);
    // The body has hung still for a second, and turning gravity on must set it falling without any
    // kick.
    body->useGravity = true;
    Step(120);
    EXPECT_NEAR(part->transform().position().y, 1.0f, 0.05f);
}

}  // namespace
