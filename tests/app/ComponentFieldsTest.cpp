/*
 * Writes the registered components to JSON and reads them back, to find fields that their
 * descriptors lose or change. For a type with a descriptor, one component has its fields altered
 * and is written, a second new one reads that text, and writing the second must give the same text
 * again. The altering matters: a dropped field that still held its default would look the same on
 * both sides.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "Game.h"
#include "platform/object/ComponentRegistry.h"
#include "platform/object/GameObject.h"
#include "platform/object/Json.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// Gives every field a value other than its default, so a field the reader drops or the writer mangles
// shows as a difference.
class Perturber final : public FieldVisitor {
public:
    void VisitValue(std::string_view /*name*/, FieldValue value) override {
        // The variant holds a pointer to the field, so the lambda changes the component itself.
        // Numbers go up by 3, so a default of 0 becomes 3.
        std::visit(
            [](auto* field) {
                using T = std::remove_pointer_t<decltype(field)>;
                if constexpr (std::is_same_v<T, bool>) {
                    *field = !*field;
                } else if constexpr (std::is_same_v<T, std::string>) {
                    *field += "x";
                } else if constexpr (std::is_same_v<T, Color>) {
                    *field = Color{0.2f, 0.4f, 0.6f, 0.8f};
                } else {
                    *field += 3;
                }
            },
            value);
    }
    void VisitFloats(std::string_view /*name*/, std::span<float> values) override {
        // 0.25 is an exact binary fraction, so a default of 1 becomes exactly 1.25.
        for (float& v : values) v += 0.25f;
    }
    void VisitRecord(std::string_view /*name*/, const RecordAccess& value) override {
        value.visit(value.record, *this);
    }
    void VisitEnum(std::string_view /*name*/, const EnumAccess& value) override {
        // The next member when there is one; a value outside the table could not be read back.
        for (std::int64_t n = value.get(value.value) + 1; n < value.get(value.value) + 16; ++n) {
            // A number that is not a member is refused and the loop moves on: from 1, with members
            // 0, 1 and 4, it passes 2 and 3 and takes 4. At most 15 numbers are tried, and an enum
            // already at its last member keeps its value.
            if (value.set(value.value, n)) return;
        }
    }
    void VisitList(std::string_view /*name*/, const ListAccess& value) override {
        // Growing the list first gives an empty one an element to alter and write.
        value.resize(value.list, value.size(value.list) + 1);
        for (std::size_t i = 0; i < value.size(value.list); ++i) value.visitElement(value.list, i, *this);
    }
    void VisitOptional(std::string_view /*name*/, const OptionalAccess& value) override {
        // An empty optional has to be filled first, since there is no value to visit until then.
        if (!value.has(value.optional)) value.emplace(value.optional);
        value.visitValue(value.optional, *this);
    }
};

// Pairs a component with its type's descriptor in the Fields form that ToJson and FromJson are
// given. It owns neither pointer.
struct ComponentFields {
    const ComponentType* type;
    Component* component;
    template <class V>
    void Fields(V& v) {
        type->fields(*component, v);
    }
};

class ComponentFieldsTest : public testing_support::EngineFixture {
protected:
    ComponentFieldsTest() { app::RegisterAllComponents(registry); }

    // Components on an inactive object: nothing wakes, so only the descriptors are exercised.
    ComponentFields Make(const ComponentType& type) {
        GameObject* holder = GameObject::Create(type.name);
        // This has to come before AddTo, or the new component would join an active object.
        holder->SetActive(false);
        return {&type, &type.AddTo(*holder)};
    }
};

}  // namespace

TEST_F(ComponentFieldsTest, EveryRegisteredComponentsFieldsSurviveAWriteAndARead) {
    int checked = 0;
    for (const auto& [name, type] : registry.types()) {
        if (!type.fields) continue;
        SCOPED_TRACE(name);
        ComponentFields written = Make(type);
        Perturber perturb;
        type.fields(*written.component, perturb);
        const std::string json = ToJson(written);

        // The second component starts from its defaults, so a field that is not read back shows up
        // in the comparison below.
        ComponentFields read = Make(type);
        std::vector<std::string> problems;
        ASSERT_TRUE(FromJson(json, read, &problems)) << json;
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(problems.empty()) << problems.front();
        EXPECT_EQ(ToJson(read), json);
        ++checked;
    }
    // Without this, an empty registry or one with no descriptors would pass unnoticed.
    EXPECT_GT(checked, 0) << "the registry lists the game's components";
}
