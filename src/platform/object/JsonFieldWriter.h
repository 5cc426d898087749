/*
 * Declares the writing side of the field visitor, with one override per kind of field, around a
 * single JSON value that the caller passes in.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/object/FieldVisitor.h"
#include "platform/object/JsonValue.h"

namespace platform {

/// Writes fields into a JSON object, or list elements into an array.
class JsonFieldWriter final : public FieldVisitor {
public:
    // The container is a non-const reference, so a temporary cannot be passed and the value must
    // outlive the writer. The element name is moved into the writer, so it does not depend on the
    // caller's string.
    explicit JsonFieldWriter(JsonValue& container, std::string elementName = {})
        : container_(container), elementName_(std::move(elementName)) {}

    void VisitValue(std::string_view name, FieldValue value) override;
    void VisitFloats(std::string_view name, std::span<float> values) override;
    void VisitEnum(std::string_view name, const EnumAccess& value) override;
    void VisitRecord(std::string_view name, const RecordAccess& value) override;
    void VisitList(std::string_view name, const ListAccess& value) override;
    void VisitOptional(std::string_view name, const OptionalAccess& value) override;
    void VisitReference(std::string_view name, const ReferenceAccess& value) override;
    void VisitEvent(std::string_view name, AuthoredEvent& value) override;

private:
    JsonValue& Slot(std::string_view name);

    JsonValue& container_;
    std::string elementName_;
};

}  // namespace platform
