/*
 * Steps a physics system holding a trigger box and a ball, and checks which enter and exit calls
 * the components on both objects get, and in what order. The journal components of both objects
 * append to one list, which StepAndTake empties after its step, so an expectation sees just the
 * lines of that step. The tests therefore move, switch or destroy an object first and step second.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/SphereCollider.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// Shared by both objects' journals, so it also records whose call came first. It outlives a test,
// hence the clear in SetUp.
std::vector<std::string> journal;

/// Writes "<own object> enter <other object>" and "... exit ..." lines, with the frame they came in.
class TriggerJournal final : public Component {
public:
    void OnTriggerEnter(Collider& other) override { Write("enter", other); }
    void OnTriggerExit(Collider& other) override { Write("exit", other); }

private:
    void Write(const char* what, Collider& other) {
        journal.push_back(gameObject()->name() + " " + what + " " + other.gameObject()->name());
    }
};

/// A trigger cube of size 2 at the origin and a ball of radius 0.5 parked outside it, each with a journal.
class TriggerCallbackTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        engine().Start<PhysicsSystem>();
        journal.clear();
        volume = GameObject::Create("Zone");
        volume->AddComponent<BoxCollider>()->size = {2, 2, 2};
        volume->GetComponent<BoxCollider>()->isTrigger = true;
        volume->AddComponent<TriggerJournal>();
        visitor = GameObject::Create("Player");
        visitor->transform().SetPosition({5, 0, 0});
        visitor->AddComponent<SphereCollider>();
        visitor->AddComponent<TriggerJournal>();
        // With the ball still at x = 5 this step must write nothing, so the first line a test sees
        // comes from its own change.
        Step();
        ASSERT_TRUE(journal.empty());
    }

    std::vector<std::string> StepAndTake() {
        Step();
        return std::exchange(journal, {});
    }

    GameObject* volume = nullptr;
    GameObject* visitor = nullptr;
};

using Lines = std::vector<std::string>;

TEST_F(TriggerCallbackTest, BothObjectsHearOfEachEntryAndExitOnceInTheFrameItHappens) {
    visitor->transform().SetPosition({1.4f, 0, 0});
    EXPECT_EQ(StepAndTake(), (Lines{"Zone enter Player", "Player enter Zone"}));
    visitor->transform().SetPosition({0.2f, 0, 0});
    EXPECT_EQ(StepAndTake(), Lines{});
    visitor->transform().SetPosition({1.6f, 0, 0});
    EXPECT_EQ(StepAndTake(), (Lines{"Zone exit Player", "Player exit Zone"}));
    EXPECT_EQ(StepAndTake(), Lines{});
}

TEST_F(TriggerCallbackTest, DeactivatingEitherInsideCountsAsLeavingForTheOneStillActive) {
    // Both rounds use the same two objects, so a round has to end with both active and the ball
    // outside; the final move to x = 5 restores that and its two exit lines are drained.
    for (const bool visitorLeaves : {true, false}) {
        SCOPED_TRACE(visitorLeaves ? "visitor deactivated" : "volume deactivated");
        GameObject* gone = visitorLeaves ? visitor : volume;
        visitor->transform().SetPosition({0, 0, 0});
        ASSERT_EQ(StepAndTake().size(), 2u);
        gone->SetActive(false);
        EXPECT_EQ(StepAndTake(), visitorLeaves ? Lines{"Zone exit Player"} : Lines{"Player exit Zone"});
        gone->SetActive(true);
        EXPECT_EQ(StepAndTake(), (Lines{"Zone enter Player", "Player enter Zone"})) << "back inside";
        visitor->transform().SetPosition({5, 0, 0});
        ASSERT_EQ(StepAndTake().size(), 2u);
    }
}

TEST_F(TriggerCallbackTest, DisabledCollidersAndComponentsAndDestroyedObjects) {
    visitor->GetComponent<SphereCollider>()->SetEnabled(false);
    visitor->transform().SetPosition({0, 0, 0});
    EXPECT_EQ(StepAndTake(), Lines{}) << "a disabled collider enters nothing";

    // The order matters: the journal goes deaf before the collider comes back, so the entry
    // happens while just the volume can hear it.
    visitor->GetComponent<TriggerJournal>()->SetEnabled(false);
    visitor->GetComponent<SphereCollider>()->SetEnabled(true);
    EXPECT_EQ(StepAndTake(), Lines{"Zone enter Player"}) << "a disabled component hears nothing";

    // Unlike deactivation, destruction inside the volume brings the volume no exit line, neither
    // in the next step nor in the one after.
    Object::Destroy(visitor);
    EXPECT_EQ(StepAndTake(), Lines{});
    EXPECT_EQ(StepAndTake(), Lines{}) << "a destroyed collider has nobody to name";
}

/// Deactivates its own object when it enters a trigger, as a picked-up coin does.
class Vanisher final : public Component {
public:
    void OnTriggerEnter(Collider&) override { gameObject()->SetActive(false); }
};

TEST_F(TriggerCallbackTest, ACallbackMayDeactivateItsObjectMidDispatch) {
    visitor->AddComponent<Vanisher>();
    visitor->transform().SetPosition({0, 0, 0});
    // The visitor's journal line still arrives although its object goes inactive during the same
    // round of calls. The exit waits for the next step, and the visitor, inactive by then, does
    // not hear it.
    EXPECT_EQ(StepAndTake(), (Lines{"Zone enter Player", "Player enter Zone"}));
    EXPECT_EQ(StepAndTake(), Lines{"Zone exit Player"});
}

}  // namespace
