/*
 * Builds a JSON tree from a record's fields, with Slot choosing where each value goes in the
 * current container. Nested records, lists and optionals are first written by an inner writer into
 * a temporary value, which is then moved into the slot of the outer one. Colours become hex text.
 */
#include "platform/object/JsonFieldWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {
namespace {

int Channel(float value) {
    // Clamping comes first, so 1.7 is stored as 255. Rounding is to the nearest step: 0.5 gives
    // 127.5, which becomes 128, or 80 in hex.
    return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

std::string HexColor(const Color& c) {
    // Holds "#", eight hex digits and the terminating zero; Channel's range of 0 to 255 keeps each
    // pair at two digits.
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", Channel(c.r), Channel(c.g), Channel(c.b),
                  Channel(c.a));
    return text;
}

JsonValue CallArgumentJson(const CallArgument& argument) {
    return std::visit(
        [](const auto& v) -> JsonValue {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>) {
                return nullptr;
            } else {
                return v;
            }
        },
        argument);
}

}  // namespace

// Call once per value: with an empty name on an array, each call appends another entry. The
// returned reference should be assigned at once, since a later append can move the array's
// entries.
JsonValue& JsonFieldWriter::Slot(std::string_view name) {
    if (!name.empty()) return container_[std::string(name)];
    if (container_.is_array()) {
        container_.push_back(nullptr);
        return container_.back();
    }
    return container_[elementName_];
}

void JsonFieldWriter::VisitValue(std::string_view name, FieldValue value) {
    std::visit(
        [&](auto* field) {
            // A Color needs its own branch to become text; the other field types are assigned to
            // the JSON value directly.
            if constexpr (std::is_same_v<decltype(field), Color*>) {
                Slot(name) = HexColor(*field);
            } else {
                Slot(name) = *field;
            }
        },
        value);
}

void JsonFieldWriter::VisitFloats(std::string_view name, std::span<float> values) {
    JsonValue array = JsonValue::array();
    for (float v : values) array.push_back(v);
    Slot(name) = std::move(array);
}

void JsonFieldWriter::VisitEnum(std::string_view name, const EnumAccess& value) {
    Slot(name) = value.name(value.value);
}

void JsonFieldWriter::VisitRecord(std::string_view name, const RecordAccess& value) {
    JsonValue object = JsonValue::object();
    JsonFieldWriter inner(object);
    value.visit(value.record, inner);
    Slot(name) = std::move(object);
}

void JsonFieldWriter::VisitList(std::string_view name, const ListAccess& value) {
    JsonValue array = JsonValue::array();
    JsonFieldWriter inner(array);
    const std::size_t size = value.size(value.list);
    // The inner writer's container is an array, so elements visited with an empty name are
    // appended in index order.
    for (std::size_t i = 0; i < size; ++i) value.visitElement(value.list, i, inner);
    Slot(name) = std::move(array);
}

void JsonFieldWriter::VisitOptional(std::string_view name, const OptionalAccess& value) {
    if (!value.has(value.optional)) {
        Slot(name) = nullptr;
        return;
    }
    // The held value is visited with an empty name; write it where this field goes.
    JsonValue holder = JsonValue::object();
    JsonFieldWriter inner(holder, "value");
    value.visitValue(value.optional, inner);
    Slot(name) = std::move(holder["value"]);
}

void JsonFieldWriter::VisitReference(std::string_view name, const ReferenceAccess& value) {
    const GameObject* target = value.target(value.ref);
    // Stores the target's name, or null for an empty reference, which the reader takes as an order
    // to clear it.
    Slot(name) = target != nullptr ? JsonValue(target->name()) : JsonValue(nullptr);
}

void JsonFieldWriter::VisitEvent(std::string_view name, AuthoredEvent& value) {
    JsonValue calls = JsonValue::array();
    for (const auto& call : value.Calls()) {
        JsonValue entry = JsonValue::object();
        entry["target"] = call.target;
        entry["component"] = call.component;
        entry["operation"] = call.operation;
        // A call without an argument gets no key; on reading, the absent key leaves the argument
        // empty again.
        if (!std::holds_alternative<std::monostate>(call.argument))
            entry["argument"] = CallArgumentJson(call.argument);
        calls.push_back(std::move(entry));
    }
    Slot(name) = std::move(calls);
}

}  // namespace platform
