/*
 * Feeds small JSON scenes and templates through the loader and checks the live objects that come
 * out. The fixture registers one probe component whose reflected fields cover a number, object,
 * component and list references and an authored event, so a single scene exercises each kind of
 * wiring. Its operations record what reached them, which lets a test invoke the event and then
 * read the effect. Later tests follow a scene change over frames: a load is only requested by the
 * call, and Step has to run before objects appear or vanish. Failures are judged by the text they
 * log and by what still exists afterwards.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "platform/object/Ref.h"
#include "platform/object/Resources.h"
#include "platform/object/SceneManager.h"
#include "platform/object/Template.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

enum class Gear : std::int32_t { Low = 1, High = 2 };
// The unnamed parameter only selects this overload by type. The pairs let a JSON argument name a
// member, so "Low" arrives as Gear::Low, and they also tell which numbers are members: 2 is, 5 is
// not.
constexpr auto EnumNames(Gear) {
    return std::array{EnumEntry{Gear::Low, "Low"}, EnumEntry{Gear::High, "High"}};
}

class Spinner : public Component {
public:
    float Speed = 1.0f;
    Ref<GameObject> Target;
    Ref<Spinner> Partner;
    std::vector<Ref<Transform>> Points;
    // Filled from a list of target, component, operation and optional argument; nothing runs until
    // Invoke is called.
    AuthoredEvent OnDone;
    int toggles = 0;
    float lastValue = 0.0f;
    // Taken during Awake, because a check made after loading could not tell whether the reference
    // was set before or after Awake ran.
    bool awakeSawPartner = false;

    // The strings are the keys a scene file uses under "fields". The recording members are left
    // out on purpose of the tests: only the operations or Awake change them, so a changed value
    // proves that a call ran.
    template <class V>
    void Fields(V& v) {
        v("Speed", Speed);
        v("Target", Target);
        v("Partner", Partner);
        v("Points", Points);
        v("OnDone", OnDone);
    }
    void Awake() override { awakeSawPartner = static_cast<bool>(Partner); }
    void Toggle() { ++toggles; }
    void SetValue(float value) { lastValue = value; }
    // Appends instead of overwriting, so a refused call leaves no entry and the order of the
    // accepted ones stays visible.
    void SetCount(std::int32_t count) { counts.push_back(count); }
    void SetGear(Gear gear) { gears.push_back(gear); }
    std::vector<std::int32_t> counts;
    std::vector<Gear> gears;
};

class Scenes : public testing_support::EngineFixture {
protected:
    Scenes() {
        // Runs before each test body, so the type is known by the time a scene mentions it. The
        // operation strings are what an authored call names; a name not listed here, such as
        // "Explode", is reported as unknown.
        registry.Register<Spinner>("Spinner")
            .Operation("Toggle", &Spinner::Toggle)
            .Operation("SetValue", &Spinner::SetValue)
            .Operation("SetCount", &Spinner::SetCount)
            .Operation("SetGear", &Spinner::SetGear);
    }
};

// "A" refers to "B", which comes later in the list, so references can only be resolved once the
// later objects exist too. Ids and names differ here to show which one a lookup uses: references
// and parents go by id, Find goes by name.
constexpr const char* kLevel = R"({"objects": [
  {"id": "Root", "name": "Level", "tag": "GameController", "position": [1, 2, 3]},
  {"id": "A", "name": "Alpha", "parent": "Root", "layer": "ignore", "position": [0, 0, 1],
   "components": [{"type": "Spinner", "fields": {
       "Speed": 2.5, "Target": "B", "Partner": "B", "Points": ["Root", "B"],
       "OnDone": [{"target": "B", "component": "Spinner", "operation": "Toggle"},
                  {"target": "B", "component": "Spinner", "operation": "SetValue", "argument": 0.75}]}}]},
  {"id": "B", "name": "Beta", "active": false, "components": [{"type": "Spinner", "enabled": false}]}
]})";

}  // namespace

TEST_F(Scenes, LoadsObjectsHierarchyComponentsFieldsReferencesAndCalls) {
    // A fatal assertion inside a helper only returns from that helper; the wrapper makes the test
    // stop as well.
    ASSERT_NO_FATAL_FAILURE(LoadSceneText(kLevel, "Level"));
    EXPECT_FALSE(log.Contains("", LogLevel::Error));
    GameObject* root = GameObject::FindWithTag("GameController");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "Level");
    Transform* alpha = root->transform().Find("Alpha");
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(alpha->gameObject()->layer(), 8);
    // Root stands at z = 3 and Alpha's own position adds 1, so the world z is 3 + 1 = 4.
    EXPECT_FLOAT_EQ(alpha->position().z, 4.0f);

    auto* spinner = alpha->gameObject()->GetComponent<Spinner>();
    ASSERT_NE(spinner, nullptr);
    EXPECT_FLOAT_EQ(spinner->Speed, 2.5f);
    ASSERT_TRUE(spinner->Target);
    EXPECT_EQ(spinner->Target->name(), "Beta");
    // Beta is inactive, yet the reference to it resolved: being inactive does not hide an object
    // from the wiring.
    EXPECT_FALSE(spinner->Target->activeSelf());
    EXPECT_TRUE(spinner->awakeSawPartner) << "references are wired before Awake";
    ASSERT_EQ(spinner->Points.size(), 2u);
    // The file gives only the object id "Root"; the element type Ref<Transform> decides that its
    // transform is stored.
    EXPECT_EQ(spinner->Points[0].Get(), &root->transform());

    Spinner* beta = spinner->Partner.Get();
    ASSERT_NE(beta, nullptr);
    EXPECT_FALSE(beta->enabled());
    // Runs both authored calls, Toggle without an argument and SetValue with 0.75. They reach beta
    // although its object is inactive and the component disabled.
    spinner->OnDone.Invoke();
    EXPECT_EQ(beta->toggles, 1);
    EXPECT_FLOAT_EQ(beta->lastValue, 0.75f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Level");
}

// One file with five separate mistakes: an unknown component type, a text in a number field, a
// dangling reference, an unknown operation and a missing parent. Each must be logged without
// stopping the objects and components around it from loading.
TEST_F(Scenes, ContentErrorsNameTheFileAndObjectAndTheRestLoads) {
    ASSERT_NO_FATAL_FAILURE(LoadSceneText(R"({"objects": [
      {"id": "Good", "components": [{"type": "Spinner", "fields": {"Speed": 3}}]},
      {"id": "Odd", "components": [{"type": "Wobbler"}]},
      {"id": "Bad", "components": [{"type": "Spinner", "fields": {"Speed": "fast", "Target": "Nowhere",
         "OnDone": [{"target": "Good", "component": "Spinner", "operation": "Explode"}]}}]},
      {"id": "Lost", "parent": "Ghost"}
    ]})",
                                          "Broken"));
    log.ExpectError("Broken: object 'Odd': unknown component type 'Wobbler'");
    log.ExpectError("Broken: object 'Bad': Spinner field 'Speed': expected a number");
    log.ExpectError("Broken: object 'Bad': Spinner field 'Target': dangling reference to 'Nowhere'");
    log.ExpectError("unknown operation 'Explode' of Spinner");
    log.ExpectError("Broken: object 'Lost': dangling parent 'Ghost'");
    // The entry has no "name", so its id serves as the name that Find looks for.
    ASSERT_NE(GameObject::Find("Good"), nullptr);
    EXPECT_FLOAT_EQ(GameObject::Find("Good")->GetComponent<Spinner>()->Speed, 3.0f);
    // The component survives although "Speed", "Target" and "OnDone" each had an error: a bad
    // field costs that field, not its component.
    EXPECT_NE(GameObject::Find("Bad")->GetComponent<Spinner>(), nullptr);
    EXPECT_NE(GameObject::Find("Odd"), nullptr);
}

// An argument its operation cannot take as it is never reaches it wrapped or cut: a 32-bit integer from
// beyond 32 bits is refused as the file loads; a float beyond the integer's range or a number no member
// of the enumeration has is refused when the call runs, and that call is skipped.
TEST_F(Scenes, AuthoredCallArgumentsBeyondTheirOperationsRangeAreRefused) {
    // Six calls in one event. 3000000000 is above 2147483647 and is refused at load, 1e20 and gear
    // 5 are refused at Invoke, and 7, 2 and "Low" go through.
    ASSERT_NO_FATAL_FAILURE(LoadSceneText(R"({"objects": [{"id": "S", "components": [{"type": "Spinner",
      "fields": {"OnDone": [
        {"target": "S", "component": "Spinner", "operation": "SetCount", "argument": 3000000000},
        {"target": "S", "component": "Spinner", "operation": "SetCount", "argument": 7},
        {"target": "S", "component": "Spinner", "operation": "SetCount", "argument": 1e20},
        {"target": "S", "component": "Spinner", "operation": "SetGear", "argument": 5},
        {"target": "S", "component": "Spinner", "operation": "SetGear", "argument": 2},
        {"target": "S", "component": "Spinner", "operation": "SetGear", "argument": "Low"}]}}]}]})",
                                          "Calls"));
    log.ExpectError("the argument of SetCount is beyond the range of a 32-bit integer");
    auto* spinner = GameObject::Find("S")->GetComponent<Spinner>();
    spinner->OnDone.Invoke();
    EXPECT_EQ(spinner->counts, (std::vector<std::int32_t>{7}));
    // The number 2 and the name "Low" both become members, in the order in which the file lists
    // the calls.
    EXPECT_EQ(spinner->gears, (std::vector<Gear>{Gear::High, Gear::Low}));
    // Counts the two refusals made at Invoke, 1e20 and gear 5. The one made at load is worded
    // differently and does not match.
    EXPECT_EQ(log.Count("out of its range"), 2);
}

TEST_F(Scenes, MalformedFilesAreReportedAndLoadNothing) {
    // Three ways to be unusable: JSON that breaks off, a list where an object belongs at the top,
    // and an object without "objects".
    for (const char* text : {"{\"objects\": [", "[]", "{\"things\": []}"}) {
        // Without this, the error from an earlier text could satisfy the check for the next one.
        log.Clear();
        EXPECT_EQ(Template::Parse(text, "Scenes/Bad.json"), nullptr);
        log.ExpectError("Scenes/Bad.json");
    }
}

TEST_F(Scenes, LoadSceneReplacesAtTheEndOfTheFrameKeepingDontDestroyOnLoad) {
    WriteScene("First", R"({"objects": [{"id": "One"}, {"id": "Kept"}]})");
    WriteScene("Second", R"({"objects": [{"id": "Two"}]})");
    SceneManager::LoadScene("First");
    EXPECT_EQ(GameObject::Find("One"), nullptr) << "nothing happens before the frame ends";
    Step();
    ASSERT_NE(GameObject::Find("One"), nullptr);
    // The Ref outlives its object and turns false once that is destroyed; a plain pointer would
    // say nothing about it.
    Ref<GameObject> one(GameObject::Find("One"));
    // Has to be called before the frame that swaps the scenes, since "Kept" would otherwise go the
    // way of "One".
    Object::DontDestroyOnLoad(GameObject::Find("Kept"));

    SceneManager::LoadScene("Second");
    Step();
    EXPECT_FALSE(one);
    EXPECT_NE(GameObject::Find("Kept"), nullptr);
    EXPECT_NE(GameObject::Find("Two"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Second");

    // A scene that cannot be found must leave the current one in place, so "Two" is still there
    // after the step.
    SceneManager::LoadScene("Missing");
    Step();
    log.ExpectError("Scene 'Missing' does not exist");
    EXPECT_NE(GameObject::Find("Two"), nullptr);
}

TEST_F(Scenes, AsyncLoadHoldsAtNineTenthsUntilActivationIsAllowed) {
    WriteScene("Next", R"({"objects": [{"id": "Arrived"}]})");
    auto load = SceneManager::LoadSceneAsync("Next");
    ASSERT_TRUE(load);
    // Set before the first Step, so the load cannot activate its scene before the hold applies.
    load->SetAllowSceneActivation(false);
    EXPECT_FLOAT_EQ(load->progress(), 0.0f);
    EXPECT_FALSE(load->isHeld());
    // More frames than the load needs, to show that it stays held however long the wait is.
    Step(10);
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    // A loading screen may compare in either arithmetic; at the held stage both must say it is there.
    EXPECT_TRUE(load->progress() >= 0.9f);
    // The float nearest to 0.9 is about 0.89999998, which is less than the double 0.9. For this
    // check to hold, the reported value must be a float slightly above that one, still close
    // enough for EXPECT_FLOAT_EQ.
    EXPECT_TRUE(static_cast<double>(load->progress()) >= 0.9);
    EXPECT_TRUE(load->isHeld());
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(GameObject::Find("Arrived"), nullptr);
    load->SetAllowSceneActivation(true);
    // The hold ends with the call itself, but the scene arrives only in the next Step, so there is
    // a moment when the load is neither held nor done.
    EXPECT_FALSE(load->isHeld());
    Step();
    EXPECT_TRUE(load->isDone());
    EXPECT_NE(GameObject::Find("Arrived"), nullptr);
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    log.ExpectError("Scene 'Nowhere' does not exist");
}

TEST_F(Scenes, TemplatesLoadByResourcePathAndInstantiateUnderAParent) {
    WriteResource("Props/Crate", R"({"objects": [
      {"id": "Crate", "tag": "Box", "components": [{"type": "Spinner", "fields": {"Partner": "Lid"}}]},
      {"id": "Lid", "parent": "Crate", "position": [0, 1, 0], "components": [{"type": "Spinner"}]}]})");
    auto crate = Resources::Load<Template>("Props/Crate");
    ASSERT_TRUE(crate);
    // Both loads give the same object, so the file is not turned into a second template.
    EXPECT_EQ(Resources::Load<Template>("Props/Crate"), crate) << "cached";
    auto* holder = GameObject::Create("Holder");
    holder->transform().SetPosition({5, 0, 0});
    GameObject* first = Object::Instantiate(*crate, &holder->transform());
    GameObject* second = Object::Instantiate(*crate);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->transform().parent(), &holder->transform());
    // Holder stands at x = 5, and neither the crate nor the lid adds to x, so the lid inherits 5.
    // This shows that the copy is placed relative to its parent.
    EXPECT_FLOAT_EQ(first->transform().Find("Lid")->position().x, 5.0f);
    // "Partner" names the id "Lid", which exists once in each copy; the first crate must point at
    // its own lid, not at the second copy's or the template's.
    EXPECT_EQ(first->GetComponent<Spinner>()->Partner.Get(),
              first->transform().Find("Lid")->gameObject()->GetComponent<Spinner>())
        << "references stay inside each copy";
    // Two copies with one tagged object each. The loaded template itself adds nothing to the
    // search.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Box").size(), 2u);

    EXPECT_EQ(Resources::Load<Template>("Props/Missing"), nullptr);
    // A path that climbs out with ".." is refused with an error of its own and gives null like a
    // missing one.
    EXPECT_EQ(Resources::Load<Template>("../outside"), nullptr);
    log.ExpectError("steps outside");
}

TEST_F(Scenes, SceneObjectsCanBeTemplateInstances) {
    WriteResource("Props/Crate", R"({"objects": [{"id": "Crate", "tag": "Box"}]})");
    // The entry lays its own name, parent and position over the instance, while the tag it leaves
    // out comes from the template.
    ASSERT_NO_FATAL_FAILURE(LoadSceneText(R"({"objects": [{"id": "Floor"},
        {"id": "C1", "template": "Props/Crate", "name": "Crate 1", "parent": "Floor", "position": [2, 0, 0]},
        {"id": "C2", "template": "Props/Nope"}]})"));
    GameObject* crate = GameObject::Find("Crate 1");
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->tag(), "Box");
    EXPECT_EQ(crate->transform().parent()->gameObject()->name(), "Floor");
    log.ExpectError("object 'C2': template 'Props/Nope' gave no object");
}
