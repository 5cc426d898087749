/*
 * Tests the rule that one copy of a component is kept for the whole run. Keeper claims the place
 * in Awake; the first to claim survives scene loads, a later one loses its whole object, and the
 * place is free again once the holder is destroyed.
 */
#include <gtest/gtest.h>

#include "core/KeptInstance.h"
#include "platform/object/GameObject.h"
#include "support/EngineFixture.h"

using namespace platform;
using VantrelInteractive::KeptInstance;

namespace {

class Keeper : public Component {
public:
    static Keeper* Instance() { return KeptInstance<Keeper>::Get(); }
    // Claim runs inside AddComponent, so claimed is known as soon as the component has been added;
    // a duplicate's object disappears only with a later step.
    void Awake() override { claimed = KeptInstance<Keeper>::Claim(*this); }
    bool claimed = false;
};

class KeptInstanceTest : public testing_support::EngineFixture {
protected:
    KeptInstanceTest() { WriteScene("Next", R"({"objects": []})"); }
};

TEST_F(KeptInstanceTest, TheFirstCopyIsKeptAcrossLoadsAndALaterOneRemovesItsObject) {
    Keeper* first = GameObject::Create("First")->AddComponent<Keeper>();
    GameObject* second = GameObject::Create("Second");
    second->AddComponent<Keeper>();
    Step();
    EXPECT_EQ(Keeper::Instance(), first);
    EXPECT_EQ(GameObject::Find("Second"), nullptr) << "the duplicate's object is gone";
    engine().LoadScene("Next");
    Step();
    EXPECT_EQ(Keeper::Instance(), first) << "kept across the scene load";
}

TEST_F(KeptInstanceTest, OnceTheInstanceIsDestroyedTheNextCopyTakesItsPlace) {
    EXPECT_EQ(Keeper::Instance(), nullptr);
    GameObject* first = GameObject::Create("First");
    first->AddComponent<Keeper>();
    // Destroy alone is not enough: the step that follows carries it out, and only then is the
    // place checked and claimed by the next copy.
    Object::Destroy(first);
    Step();
    EXPECT_EQ(Keeper::Instance(), nullptr);
    Keeper* next = GameObject::Create("Next")->AddComponent<Keeper>();
    EXPECT_TRUE(next->claimed);
    EXPECT_EQ(Keeper::Instance(), next);
}

}  // namespace
