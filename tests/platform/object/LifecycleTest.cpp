/*
 * Checks in which order component callbacks run, and how activating, enabling, finding and
 * destroying objects affect them. Recorder writes one line per callback into a shared journal,
 * which the tests compare with an exact list, so an extra call fails just as a missing or
 * misplaced one does. Step runs the frames in between, and clearing the journal halfway drops what
 * the setup wrote. Ticker counts calls instead of logging them, and the parameterised test at the
 * end compares its counts before and after each combination of enabled and active.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// Shared by all recorders, so that calls on different components end up in one sequence. It
// outlives a single test, which is why the Lifecycle constructor empties it.
std::vector<std::string> journal;

class Recorder : public Component {
public:
    explicit Recorder(std::string name = "r") : label(std::move(name)) {}
    std::string label;
    void Awake() override { journal.push_back(label + ".Awake"); }
    void OnEnable() override { journal.push_back(label + ".OnEnable"); }
    void Start() override { journal.push_back(label + ".Start"); }
    void Update() override { journal.push_back(label + ".Update"); }
    void LateUpdate() override { journal.push_back(label + ".LateUpdate"); }
    void OnDisable() override { journal.push_back(label + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
};

// The label has to go in through the constructor: on an active object Awake and OnEnable run
// inside AddComponent, so a label set on the returned pointer would come too late for them.
Recorder* AddRecorder(GameObject* object, std::string label) {
    return object->AddComponent<Recorder>(std::move(label));
}

class Lifecycle : public testing_support::EngineFixture {
protected:
    Lifecycle() { journal.clear(); }
};

}  // namespace

// The frame goes phase by phase, not component by component: both Starts, then both Updates, then
// both LateUpdates, each in the order of adding. r.Start shows up after the clear because Start
// waits for the first frame.
TEST_F(Lifecycle, RunsAwakeEnableStartThenUpdatesInOrder) {
    auto* object = GameObject::Create("A");
    object->AddComponent<Recorder>();  // Awake/OnEnable ran with the default label
    journal.clear();
    AddRecorder(object, "b");
    EXPECT_EQ(journal, (std::vector<std::string>{"b.Awake", "b.OnEnable"}));
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"b.Awake", "b.OnEnable", "r.Start", "b.Start", "r.Update",
                                                 "b.Update", "r.LateUpdate", "b.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectWaitsForItsFirstActivationToAwake) {
    auto* object = GameObject::Create("A");
    object->SetActive(false);
    AddRecorder(object, "a");
    // A whole frame on the inactive object must leave no trace; Awake is held back together with
    // the rest, not just Start and Update.
    Step();
    EXPECT_TRUE(journal.empty());
    object->SetActive(true);
    Step();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, DeactivatingAParentDisablesChildrenAndStopsTheirUpdates) {
    auto* parent = GameObject::Create("Parent");
    auto* child = GameObject::Create("Child");
    child->transform().SetParent(&parent->transform());
    AddRecorder(child, "c");
    Step();
    // Drops the child's Awake to LateUpdate from the first frame, so that the final list holds
    // only what the parent's deactivation caused.
    journal.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag stays set; only the state derived from its parents changes.
    EXPECT_TRUE(child->activeSelf());
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable"}));
}

TEST_F(Lifecycle, DisabledComponentGetsNoStartUntilEnabled) {
    auto* object = GameObject::Create("A");
    auto* r = AddRecorder(object, "a");
    // Disabled before any frame has run, so Start is still owed. Two frames pass without it, and
    // enabling later brings a second OnEnable, then the one Start, but no second Awake.
    r->SetEnabled(false);
    Step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    journal.clear();
    r->SetEnabled(true);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrame) {
    auto* object = GameObject::Create("A");
    auto* child = GameObject::Create("Child");
    child->transform().SetParent(&object->transform());
    AddRecorder(object, "a");
    // The refs are taken before the destruction, because the raw pointers must not be followed
    // once the frame has ended; a ref can still be asked and then tests false.
    Ref<GameObject> ref(object);
    Ref<GameObject> childRef(child);
    Ref<Recorder> recorderRef(object->GetComponent<Recorder>());
    Step();
    journal.clear();

    Object::Destroy(object);
    EXPECT_TRUE(ref) << "still there until the frame ends";
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr) << "but no longer found";
    Step();
    // Neither a.Update nor a.LateUpdate is in the list, so an object marked for destruction takes
    // no part in the updates of the frame that removes it.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef) << "children go with their parent";
    EXPECT_FALSE(recorderRef);
    EXPECT_EQ(GameObject::Find("A"), nullptr);
}

TEST_F(Lifecycle, DestroyingOneComponentKeepsTheObject) {
    auto* object = GameObject::Create("A");
    auto* r = AddRecorder(object, "a");
    Step();
    journal.clear();
    Object::Destroy(r);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_NE(GameObject::Find("A"), nullptr);
    // The list is empty although the object still has its transform, so components() does not
    // count that one.
    EXPECT_TRUE(object->components().empty());
}

TEST_F(Lifecycle, DelayedDestroyCountsGameTime) {
    auto* object = GameObject::Create("A");
    Ref<GameObject> ref(object);
    Object::Destroy(object, 2.0f);
    // At 60 frames a second 119 frames make about 1.983 s, just short of the delay; the next one
    // reaches 2 s.
    Step(119);
    EXPECT_TRUE(ref);
    Step();
    EXPECT_FALSE(ref) << "due on the frame at which 2 s have passed";
}

TEST_F(Lifecycle, FindsByTagAndTypeOnlyAmongActiveObjects) {
    auto* first = GameObject::Create("First");
    first->SetTag("Enemy");
    auto* second = GameObject::Create("Second");
    second->SetTag("Enemy");
    AddRecorder(second, "s");
    // Both objects carry the tag, and the one created first is expected. Once it is inactive the
    // search moves on to the second.
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), first);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy").size(), 2u);
    first->SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), second);
    EXPECT_EQ(Object::FindObjectOfType<Recorder>(), second->GetComponent<Recorder>());
    second->SetActive(false);
    EXPECT_EQ(Object::FindObjectOfType<Recorder>(), nullptr);
    // Passing true lets the search take in inactive objects as well.
    EXPECT_NE(Object::FindObjectOfType<Recorder>(true), nullptr);
}

TEST_F(Lifecycle, GetsComponentsInChildrenDepthFirst) {
    auto* root = GameObject::Create("Root");
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    a->transform().SetParent(&root->transform());
    b->transform().SetParent(&a->transform());
    // The deeper recorder is added first on purpose: if results came in the order of adding, rb
    // would lead, whereas the walk down the tree meets A before B.
    auto* rb = AddRecorder(b, "b");
    auto* ra = AddRecorder(a, "a");
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), ra);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(), (std::vector<Recorder*>{ra, rb}));
    a->SetActive(false);
    // B is still active by its own flag, but lies below the inactive A, so neither recorder
    // counts.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), ra);
    // The search upwards begins at the object itself, so B's own recorder answers before A's.
    EXPECT_EQ(b->GetComponentInParent<Recorder>(), rb);
    // The path starts below the object it is called on, so Root is not named in it, and it
    // resolves although A is inactive at this point.
    EXPECT_EQ(root->transform().Find("A/B"), &b->transform());
    EXPECT_EQ(root->transform().Find("A/C"), nullptr);
}

TEST_F(Lifecycle, LayersOutsideTheRangeAreRefused) {
    auto* object = GameObject::Create("A");
    object->SetLayer(8);
    object->SetLayer(32);
    // The refused value leaves the earlier layer in place instead of being clamped to 31.
    EXPECT_EQ(object->layer(), 8);
    log.ExpectError("outside 0-31");
}

namespace {

// Counts each kind of call it receives once it has started: its updates, a routine that waits a frame at a
// time and a repeating call, all begun in Start.
class Ticker : public Component {
public:
    struct Counts {
        int updates = 0;
        int lateUpdates = 0;
        int routineSteps = 0;
        int repeats = 0;
    } counts;

    void Start() override {
        StartCoroutine(EveryFrame());
        // The interval equals one frame at 60 frames a second, so the test can expect exactly one
        // repeat per frame.
        InvokeRepeating(&Ticker::Repeat, 0.0f, 1.0f / 60.0f);
    }
    void Update() override { ++counts.updates; }
    void LateUpdate() override { ++counts.lateUpdates; }

private:
    void Repeat() { ++counts.repeats; }
    // Never returns by itself, so it ends only when it is stopped from outside. The wait comes
    // before the count, so nothing is counted during Start itself.
    Routine EveryFrame() {
        for (;;) {
            co_await NextFrame{};
            ++counts.routineSteps;
        }
    }
};

struct SwitchCase {
    const char* name;
    bool enabled;
    bool active;
    bool updates;   ///< Update and LateUpdate run
    bool routines;  ///< the routine begun in Start goes on
    bool repeats;   ///< the repeating call goes on
};

class LifecycleSwitches : public testing_support::EngineFixture,
                          public testing::WithParamInterface<SwitchCase> {};

}  // namespace

// Once started, a component updates only while it is enabled on an active object; disabling it keeps its
// routines and delayed calls going, deactivating its object stops its routines for good.
TEST_P(LifecycleSwitches, DecidesWhichCallsRunAfterStart) {
    const SwitchCase& c = GetParam();
    auto* object = GameObject::Create("A");
    auto* ticker = object->AddComponent<Ticker>();
    // Start runs in the first of these frames and begins the routine and the repeating call; the
    // second lets both get under way before the counts are taken.
    Step(2);
    // A copy, not a reference: the counters keep growing, and the checks need the difference.
    Ticker::Counts before = ticker->counts;

    // The component is switched before its object, so in the DisabledInactive case the routine
    // must stop even though the component was already disabled when its object went inactive.
    ticker->SetEnabled(c.enabled);
    object->SetActive(c.active);
    Step(3);
    EXPECT_EQ(ticker->counts.updates - before.updates, c.updates ? 3 : 0);
    EXPECT_EQ(ticker->counts.lateUpdates - before.lateUpdates, c.updates ? 3 : 0);
    EXPECT_EQ(ticker->counts.routineSteps - before.routineSteps, c.routines ? 3 : 0);
    EXPECT_EQ(ticker->counts.repeats - before.repeats, c.repeats ? 3 : 0);

    object->SetActive(true);
    ticker->SetEnabled(true);
    // Taken anew after switching back on. Start does not run a second time, so a routine that was
    // stopped has nothing to begin it again and its difference stays 0.
    before = ticker->counts;
    Step(2);
    EXPECT_EQ(ticker->counts.updates - before.updates, 2)
        << "updates resume once enabled on an active object";
    EXPECT_EQ(ticker->counts.routineSteps - before.routineSteps, c.routines ? 2 : 0)
        << "a stopped routine stays stopped";
}

// The names become part of the test names, so each must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(EnabledByActive, LifecycleSwitches,
                         testing::Values(SwitchCase{"EnabledActive", true, true, true, true, true},
                                         SwitchCase{"DisabledActive", false, true, false, true, true},
                                         SwitchCase{"EnabledInactive", true, false, false, false, true},
                                         SwitchCase{"DisabledInactive", false, false, false, false, true}),
                         [](const testing::TestParamInfo<SwitchCase>& info) { return info.param.name; });
