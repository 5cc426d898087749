#pragma once

#include <string_view>

#include "platform/object/FieldVisitor.h"

namespace platform {

/// Sets one float found by a dotted path through a field descriptor: "Opacity" (a float field),
/// "color.a" (a colour channel), "offset.y" (a vector component, x/y/z/w), "Settings.Speed" (a field of
/// a nested record). The first field whose name matches wins.
class FloatFieldWriter final : public FieldVisitor {
public:
    FloatFieldWriter(std::string_view path, float value);

    bool written() const { return written_; }

    void Visit(std::string_view name, bool& value) override;
    void Visit(std::string_view name, std::int32_t& value) override;
    void Visit(std::string_view name, std::int64_t& value) override;
    void Visit(std::string_view name, float& value) override;
    void Visit(std::string_view name, double& value) override;
    void Visit(std::string_view name, std::string& value) override;
    void Visit(std::string_view name, Color& value) override;
    void VisitFloats(std::string_view name, std::span<float> values) override;
    void VisitEnum(std::string_view name, const EnumAccess& value) override;
    void VisitRecord(std::string_view name, const RecordAccess& value) override;
    void VisitList(std::string_view name, const ListAccess& value) override;
    void VisitOptional(std::string_view name, const OptionalAccess& value) override;
    void VisitReference(std::string_view name, const ReferenceAccess& value) override;
    void VisitEvent(std::string_view name, AuthoredEvent& value) override;

private:
    /// Whether `name` is the field the path's first segment names, with (`wantsRest`) or without more path
    /// below it.
    bool Leads(std::string_view name, bool wantsRest) const;
    void Set(float& target);

    std::string_view head_;
    std::string_view rest_;
    float value_;
    bool written_ = false;
};

}  // namespace platform
