#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/object/FieldVisitor.h"
#include "platform/object/JsonValue.h"

namespace platform {

class SceneResolver;

/// Reads fields from a JSON object (or, for list elements and optionals, from one value). Problems are
/// collected with the field's path ("Levels[2].Time") instead of stopping the read.
class JsonFieldReader final : public FieldVisitor {
public:
    struct Context {
        std::vector<std::string>* problems = nullptr;
        SceneResolver* resolver = nullptr;
        std::string path;
    };

    /// Reads named fields from an object node.
    JsonFieldReader(const JsonValue& object, Context& context) : node_(object), context_(context) {}

    void VisitValue(std::string_view name, FieldValue value) override;
    void VisitFloats(std::string_view name, std::span<float> values) override;
    void VisitEnum(std::string_view name, const EnumAccess& value) override;
    void VisitRecord(std::string_view name, const RecordAccess& value) override;
    void VisitList(std::string_view name, const ListAccess& value) override;
    void VisitOptional(std::string_view name, const OptionalAccess& value) override;
    void VisitReference(std::string_view name, const ReferenceAccess& value) override;
    void VisitEvent(std::string_view name, AuthoredEvent& value) override;
    void VisitTemplate(std::string_view name, TemplateReference& value) override;

private:
    /// Reads the one value `element` for fields with an empty name.
    JsonFieldReader(const JsonValue& element, Context& context, std::string path)
        : node_(element), context_(context), elementPath_(std::move(path)), isElement_(true) {}

    const JsonValue* Find(std::string_view name) const;
    std::string PathOf(std::string_view name) const;
    void Problem(std::string_view name, std::string_view what) const;
    void Read(std::string_view name, const JsonValue& node, bool& value) const;
    void Read(std::string_view name, const JsonValue& node, std::string& value) const;
    void Read(std::string_view name, const JsonValue& node, Color& value) const;
    template <class Number>
    void Read(std::string_view name, const JsonValue& node, Number& value) const;

    const JsonValue& node_;
    Context& context_;
    std::string elementPath_;
    bool isElement_ = false;
};

}  // namespace platform
