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

    // Curves drive floats only (plain, colour channels, vector components); other kinds are passed over.
    void VisitValue(std::string_view name, FieldValue value) override;
    void VisitFloats(std::string_view name, std::span<float> values) override;
    void VisitRecord(std::string_view name, const RecordAccess& value) override;

private:
    /// Whether `name` is the field the path's first segment names, with (`wantsRest`) or without more path
    /// below it.
    bool Leads(std::string_view name, bool wantsRest) const;
    template <class Number>
    void Set(Number& target) {
        target = static_cast<Number>(value_);
        written_ = true;
    }
    void SetChannel(std::string_view name, Color& value);

    std::string_view head_;
    std::string_view rest_;
    float value_;
    bool written_ = false;
};

}  // namespace platform
