/*
 * Covers templates placed inside scenes and other templates, and templates instantiated from code.
 * A nested template adds no object of its own: its roots take the place of the entry that names
 * it, and the entry's parent, pose and overrides are applied to them. Files are written first,
 * then a scene is loaded or Instantiate is called, and the resulting objects are found by name. A
 * probe component carries a label for the override checks and records its position in Awake.
 * Refusals are checked by their full text, because that has to lead an author to the faulty file.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "platform/object/Resources.h"
#include "platform/object/Template.h"
#include "platform/object/TemplateReference.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

/// Names a template and remembers where its object stood when it woke.
class Spawner : public Component {
public:
    // Keeps the path as written and hands out the loaded template through Get, so a failed load
    // can still be traced to its path.
    TemplateReference Row;
    std::string Label;
    // Taken once in Awake and not updated afterwards, so it shows whether the pose was set before
    // or after Awake.
    glm::vec3 awakeAt{0.0f};

    template <class V>
    void Fields(V& v) {
        v("Row", Row);
        v("Label", Label);
    }
    void Awake() override { awakeAt = transform().position(); }
};

class Templates : public testing_support::EngineFixture {
protected:
    Templates() { registry.Register<Spawner>("Spawner"); }

    static Spawner& SpawnerOf(const std::string& name) {
        GameObject* object = GameObject::Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<Spawner>();
    }
};

// Compares each axis within 1e-4, since rotating an offset leaves small rounding errors. The text
// tells apart the several calls made in one test.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// Two roots: the second sits one unit to the right of the first.
constexpr const char* kPair = R"({"objects": [
  {"id": "Left", "components": [{"type": "Spawner", "fields": {"Label": "left"}}]},
  {"id": "Right", "position": [1, 0, 0], "components": [{"type": "Spawner", "fields": {"Label": "right"}}]},
  {"id": "Tip", "parent": "Right", "components": [{"type": "Spawner"}]}]})";

TEST_F(Templates, ATemplateThatContainsItselfIsRefusedWithItsChain) {
    // The scene names the first file of the list; the others are reached only through it.
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> files;
        const char* error;
    };
    std::string deep;  // Deep0 holds Deep1 … holds Deep19: deeper than allowed, but no cycle
    const Case cases[] = {
        {"itself",
         {{"Fuzz", R"({"objects":[{"template":"Fuzz"}]})"}},
         "Resources/Fuzz.json: refused, it contains itself: Scenes/Test.json > Resources/Fuzz.json > "
         "Resources/Fuzz.json"},
        {"through another",
         {{"A", R"({"objects":[{"id": "a", "template":"B"}]})"}, {"B", R"({"objects":[{"template":"A"}]})"}},
         "Resources/A.json: refused, it contains itself: Scenes/Test.json > Resources/A.json > "
         "Resources/B.json > Resources/A.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        // Two errors belong to one refusal: the template file reports why it was refused, and the
        // entry that wanted it reports that it got no object.
        log.ExpectError("refused, it contains itself");
        log.ExpectError("gave no object");
        // Drops templates kept from the previous case, so each case reads the files it writes
        // itself.
        engine().resources().ClearCache();
        // The whole set must exist before the load, because reading "A" already leads to "B".
        for (auto [path, json] : c.files) WriteResource(path, json);
        // Builds a scene with "Probe" followed by an entry naming the first file, for example
        // {"template": "Fuzz"}.
        LoadSceneText(std::string(R"({"objects": [{"id": "Probe"}, {"template": ")") + c.files.front().first +
                          R"("}]})",
                      "Scenes/Test.json");
        // The chain runs from the scene to the repeated file, which therefore appears twice: A,
        // then B, then A again.
        EXPECT_TRUE(log.Contains(c.error, LogLevel::Error));
        EXPECT_NE(GameObject::Find("Probe"), nullptr) << "the rest of the scene loads";
    }

    // Deep0 to Deep18 each hold the next one, and Deep19 holds the only real object, "Bottom".
    for (int i = 0; i < 20; ++i) {
        WriteResource("Deep" + std::to_string(i),
                      i + 1 < 20 ? R"({"objects":[{"template":"Deep)" + std::to_string(i + 1) + R"("}]})"
                                 : R"({"objects":[{"id": "Bottom"}]})");
    }
    log.Clear();
    log.ExpectError("refused, templates nest deeper than 16");
    log.ExpectError("gave no object");
    LoadSceneText(R"({"objects": [{"template": "Deep0"}]})", "Scenes/Test.json");
    // The scene file and Deep0 to Deep14 make 16 files in the chain, so Deep15 is the first one
    // too many and is the file named in the error.
    EXPECT_TRUE(
        log.Contains("Resources/Deep15.json: refused, templates nest deeper than 16: Scenes/Test.json > "
                     "Resources/Deep0.json > ",
                     LogLevel::Error));
    // The one real object lies below the refused level, so no part of the chain may bring it into
    // the scene.
    EXPECT_EQ(GameObject::Find("Bottom"), nullptr);
}

TEST_F(Templates, EveryRootOfANestedInstanceIsParentedAndMovesWithTheEntry) {
    WriteResource("Pair", kPair);
    // The entry's pose is local to Holder: (10, 0, 0) plus (0, 0, 5) puts the first root at (10,
    // 0, 5).
    LoadSceneText(R"({"objects": [{"id": "Holder", "position": [10, 0, 0]},
        {"id": "P", "template": "Pair", "parent": "Holder", "position": [0, 0, 5], "rotation": [0, 90, 0]}]})");
    GameObject* left = GameObject::Find("Left");
    GameObject* right = GameObject::Find("Right");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    // Both roots hang directly under Holder. There is no object for "P" in between, and as the
    // entry gives no name, the roots keep theirs.
    EXPECT_EQ(left->transform().parent()->gameObject()->name(), "Holder");
    EXPECT_EQ(right->transform().parent()->gameObject()->name(), "Holder");
    ExpectNear(left->transform().position(), {10, 0, 5}, "first root");
    // Turned a quarter about y with the first root, the second root's offset (1, 0, 0) points along -z.
    ExpectNear(right->transform().position(), {10, 0, 4}, "second root");
    // Tip has no position of its own, so it must stand exactly where its parent Right ended up.
    ExpectNear(right->transform().Find("Tip")->position(), {10, 0, 4}, "the second root's child");
}

TEST_F(Templates, OverridesSetFieldsInsideNestedInstances) {
    WriteResource("Pair", kPair);
    // The entry's name goes to the first root of Pair, so "Left" becomes "Inner" and is addressed
    // by that name from outside. The second root keeps the name "Right".
    WriteResource("Frame", R"({"objects": [{"id": "Frame"},
        {"id": "Inner", "name": "Inner", "template": "Pair", "parent": "Frame",
         "overrides": [{"object": "Right", "component": "Spawner", "fields": {"Label": "from frame"}}]}]})");
    for (const char* error : {"the instance has no such object", "the object has no such component",
                              "expected a text", "\"overrides\" must be a list"})
        log.ExpectError(error);
    // The first two overrides of "F" are valid; the next three fail on a missing object, a missing
    // component and a value of the wrong type. "Plain" fails because it has overrides but no
    // template.
    LoadSceneText(R"({"objects": [{"id": "Target"},
        {"id": "F", "template": "Frame", "overrides": [
            {"object": "Inner", "component": "Spawner", "fields": {"Label": "first root"}},
            {"object": "Right/Tip", "component": "Spawner", "fields": {"Label": "tip"}},
            {"object": "Nowhere", "component": "Spawner", "fields": {}},
            {"object": "Inner", "component": "Rigidbody", "fields": {}},
            {"object": "Inner", "component": "Spawner", "fields": {"Label": 3}}]},
        {"id": "Plain", "overrides": []}]})");
    // Also shows that the later override with the number 3 was dropped without wiping the label
    // set before it.
    EXPECT_EQ(SpawnerOf("Inner").Label, "first root") << "the outer file wins over the template's own";
    // Set by Frame on an object from Pair, and still there after the scene's own overrides of
    // other objects were applied.
    EXPECT_EQ(SpawnerOf("Right").Label, "from frame") << "an override two templates down";
    EXPECT_EQ(SpawnerOf("Tip").Label, "tip") << "a path below a root of a nested instance";
    EXPECT_TRUE(log.Contains("object 'F': override of 'Nowhere' Spawner: the instance has no such object",
                             LogLevel::Error));
    EXPECT_TRUE(log.Contains("object 'F': override of 'Inner' Rigidbody: the object has no such component",
                             LogLevel::Error));
    EXPECT_TRUE(log.Contains(
        "object 'F': override of 'Inner' Spawner: Spawner field 'Label': expected a text", LogLevel::Error));
    EXPECT_TRUE(log.Contains("object 'Plain': \"overrides\" must be a list, on an entry with a \"template\"",
                             LogLevel::Error));
}

TEST_F(Templates, ATemplateFieldIsLoadedAndCheckedWhenTheSceneLoads) {
    WriteResource("Pair", kPair);
    log.ExpectError("template 'Missing/Row' cannot be loaded");
    LoadSceneText(R"({"objects": [
        {"id": "Good", "components": [{"type": "Spawner", "fields": {"Row": "Pair"}}]},
        {"id": "Empty", "components": [{"type": "Spawner", "fields": {"Row": ""}}]},
        {"id": "Bad", "components": [{"type": "Spawner", "fields": {"Row": "Missing/Row"}}]}]})");
    // The field holds the same cached template that a direct load returns, not a second copy.
    EXPECT_EQ(SpawnerOf("Good").Row.Get(), Resources::Load<Template>("Pair"));
    EXPECT_NE(SpawnerOf("Good").Row.Get(), nullptr);
    EXPECT_EQ(SpawnerOf("Empty").Row.Get(), nullptr);
    EXPECT_EQ(SpawnerOf("Bad").Row.path, "Missing/Row") << "kept, so the error can name it";
    EXPECT_TRUE(log.Contains("object 'Bad': Spawner field 'Row': template 'Missing/Row' cannot be loaded",
                             LogLevel::Error));
}

TEST_F(Templates, InstantiateAtAPoseReturnsEveryRootPlacedBeforeAwake) {
    WriteResource("Pair", kPair);
    auto pair = Resources::Load<Template>("Pair");
    ASSERT_TRUE(pair);
    GameObject* holder = GameObject::Create("Holder");
    // Away from the origin, so a world pose and a local one give different results: taken as
    // local, the y of 2 below would end up as 4.
    holder->transform().SetPosition({0, 2, 0});

    // glm::quat takes w first, so (1, 0, 0, 0) is the identity rotation.
    const TemplateInstance instance =
        Object::Instantiate(*pair, {3, 2, 0}, glm::quat(1, 0, 0, 0), &holder->transform());
    // Left and Right count as roots; Tip does not, since it has a parent inside the template.
    ASSERT_EQ(instance.roots.size(), 2u);
    EXPECT_EQ(instance.root()->name(), "Left");
    for (GameObject* root : instance.roots) EXPECT_EQ(root->transform().parent(), &holder->transform());
    ExpectNear(instance.root()->transform().position(), {3, 2, 0}, "world position of the first root");
    // Right sits one unit along x from Left, and with no rotation 3 + 1 = 4.
    ExpectNear(instance.roots[1]->transform().position(), {4, 2, 0}, "the second root keeps its offset");
    ExpectNear(instance.root()->GetComponent<Spawner>()->awakeAt, {3, 2, 0}, "Awake sees the pose");
    // The second root must be placed before its Awake too, not just the first one.
    ExpectNear(instance.roots[1]->GetComponent<Spawner>()->awakeAt, {4, 2, 0}, "Awake sees the pose");
}

TEST_F(Templates, InstantiateRefusesWhatItCannotPlace) {
    WriteResource("Pair", kPair);
    WriteResource("Nothing", R"({"objects": []})");
    auto pair = Resources::Load<Template>("Pair");
    auto nothing = Resources::Load<Template>("Nothing");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Holds the template by reference, so the loaded pointers above have to outlive the table.
    struct Case {
        const char* name;
        const Template& source;
        glm::vec3 position;
        glm::quat rotation;
        const char* error;
    };
    // The zero quaternion consists of finite numbers but has no length to normalise, so it
    // describes no rotation and is refused with the same message as NaN. The empty template has a
    // valid pose and fails only because it yields no root.
    const Case cases[] = {
        {"position not finite",
         *pair,
         {nan, 0, 0},
         glm::quat(1, 0, 0, 0),
         "the position or rotation is not finite"},
        {"rotation not finite",
         *pair,
         {0, 0, 0},
         glm::quat(nan, 0, 0, 0),
         "the position or rotation is not finite"},
        {"zero rotation", *pair, {0, 0, 0}, glm::quat(0, 0, 0, 0), "the position or rotation is not finite"},
        {"empty template", *nothing, {0, 0, 0}, glm::quat(1, 0, 0, 0), "the template made no object"},
    };
    for (const Case& c : cases) {
        log.Clear();
        log.ExpectError(c.error);
        const TemplateInstance instance = Object::Instantiate(c.source, c.position, c.rotation);
        EXPECT_TRUE(instance.empty()) << c.name;
        EXPECT_TRUE(log.Contains(c.error, LogLevel::Error)) << c.name;
    }
    // Checked after all the cases, so a "Left" that any refused call had left in the scene would
    // show up here.
    EXPECT_EQ(GameObject::Find("Left"), nullptr) << "nothing half made";
}

}  // namespace
