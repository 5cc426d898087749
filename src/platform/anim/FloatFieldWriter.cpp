#include "platform/anim/FloatFieldWriter.h"

namespace platform {
namespace {

/// The index of a component letter within a float tuple or colour, or none.
std::optional<std::size_t> ComponentIndex(std::string_view letter, std::string_view letters) {
    if (letter.size() != 1) return std::nullopt;
    const std::size_t index = letters.find(letter.front());
    if (index == std::string_view::npos) return std::nullopt;
    return index;
}

}  // namespace

FloatFieldWriter::FloatFieldWriter(std::string_view path, float value) : value_(value) {
    const std::size_t dot = path.find('.');
    head_ = path.substr(0, dot);
    rest_ = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
}

bool FloatFieldWriter::Leads(std::string_view name, bool wantsRest) const {
    return !written_ && !name.empty() && name == head_ && rest_.empty() != wantsRest;
}

void FloatFieldWriter::Set(float& target) {
    target = value_;
    written_ = true;
}

void FloatFieldWriter::Visit(std::string_view name, float& value) {
    if (Leads(name, false)) Set(value);
}

void FloatFieldWriter::Visit(std::string_view name, double& value) {
    if (!Leads(name, false)) return;
    value = value_;
    written_ = true;
}

void FloatFieldWriter::Visit(std::string_view name, Color& value) {
    if (!Leads(name, true)) return;
    float* channels[] = {&value.r, &value.g, &value.b, &value.a};
    if (auto index = ComponentIndex(rest_, "rgba")) Set(*channels[*index]);
}

void FloatFieldWriter::VisitFloats(std::string_view name, std::span<float> values) {
    if (!Leads(name, true)) return;
    if (auto index = ComponentIndex(rest_, "xyzw"); index && *index < values.size()) Set(values[*index]);
}

void FloatFieldWriter::VisitRecord(std::string_view name, const RecordAccess& value) {
    if (!Leads(name, true)) return;
    FloatFieldWriter inner(rest_, value_);
    value.visit(value.record, inner);
    written_ = inner.written();
}

// Curves drive floats only; every other kind of field is passed over.
void FloatFieldWriter::Visit(std::string_view, bool&) {}
void FloatFieldWriter::Visit(std::string_view, std::int32_t&) {}
void FloatFieldWriter::Visit(std::string_view, std::int64_t&) {}
void FloatFieldWriter::Visit(std::string_view, std::string&) {}
void FloatFieldWriter::VisitEnum(std::string_view, const EnumAccess&) {}
void FloatFieldWriter::VisitList(std::string_view, const ListAccess&) {}
void FloatFieldWriter::VisitOptional(std::string_view, const OptionalAccess&) {}
void FloatFieldWriter::VisitReference(std::string_view, const ReferenceAccess&) {}
void FloatFieldWriter::VisitEvent(std::string_view, AuthoredEvent&) {}

}  // namespace platform
