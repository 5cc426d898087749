/*
 * Checks that a callback list calls its entries in the order they were added, drops those of
 * destroyed objects and can be changed from inside a call. Callbacks write to one shared list,
 * which the fixture empties before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/object/CallbackList.h"
#include "platform/object/GameObject.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

std::vector<std::string> calls;

class Listener final : public Component {
public:
    explicit Listener(std::string name) : label(std::move(name)) {}
    std::string label;
    void Heard(int value) { calls.push_back(label + std::to_string(value)); }
};

class CallbackListTest : public testing_support::EngineFixture {
protected:
    CallbackListTest() { calls.clear(); }

    Listener* Join(const std::string& label) {
        auto* listener = GameObject::Create(label)->AddComponent<Listener>(label);
        event.Add(listener, &Listener::Heard);
        return listener;
    }

    CallbackList<int> event;
};

}  // namespace

TEST_F(CallbackListTest, ADestroyedOwnerIsNeverCalledAndItsEntriesAreDropped) {
    Join("a");
    Listener* doomed = Join("b");
    event.Add(doomed, [](int) { calls.push_back("b-lambda"); });
    int plain = 0;
    event.Add(&plain, [&plain](int value) { plain += value; });
    Object::Destroy(doomed->gameObject());
    Step();  // frees the object at the end of the frame

    // Four entries went in. Both of b's are gone, the method and the lambda, which leaves a's and
    // the plain int's.
    EXPECT_EQ(event.Count(), 2);
    event.Invoke(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a7"}));
    EXPECT_EQ(plain, 7) << "an owner that is no engine object is kept until removed";
    event.Remove(&plain);
    EXPECT_EQ(event.Count(), 1);
}

TEST_F(CallbackListTest, RemovalAndAdditionDuringACallAffectOnlyLaterCalls) {
    Listener* a = Join("a");
    Join("b");
    event.Add(a, [this, a](int) {
        event.Remove(a);
        event.Add(a, &Listener::Heard);
    });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));
    calls.clear();
    event.Invoke(2);
    // Remove took only a's latest entry, the lambda itself, so a, b, lambda became a, b, a. The
    // entry added during the first call was not called until this one.
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "b2", "a2"}));
}
