/*
 * Splits the path at its first dot and, as the descriptor visits the fields, compares each name
 * with the first segment. The remainder picks a colour channel or vector component, or goes to a
 * second writer for a nested record. Once a value is written, later fields no longer match.
 */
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
    // "Settings.color.a" splits into "Settings" and "color.a". Both are views, so the caller's
    // path must outlive the writer.
    const std::size_t dot = path.find('.');
    head_ = path.substr(0, dot);
    rest_ = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
}

bool FloatFieldWriter::Leads(std::string_view name, bool wantsRest) const {
    return !written_ && !name.empty() && name == head_ && rest_.empty() != wantsRest;
}

void FloatFieldWriter::VisitValue(std::string_view name, FieldValue value) {
    // Colours go first because they need a remainder, while the check below accepts only a path
    // that ends here.
    if (auto* colour = std::get_if<Color*>(&value)) return SetChannel(name, **colour);
    if (!Leads(name, false)) return;
    if (auto* number = std::get_if<float*>(&value)) Set(**number);
    if (auto* number = std::get_if<double*>(&value)) Set(**number);
}

void FloatFieldWriter::SetChannel(std::string_view name, Color& value) {
    if (!Leads(name, true)) return;
    float* channels[] = {&value.r, &value.g, &value.b, &value.a};
    if (auto index = ComponentIndex(rest_, "rgba")) Set(*channels[*index]);
}

void FloatFieldWriter::VisitFloats(std::string_view name, std::span<float> values) {
    if (!Leads(name, true)) return;
    // "z" is index 2, so on a two-float vector nothing is written.
    if (auto index = ComponentIndex(rest_, "xyzw"); index && *index < values.size()) Set(values[*index]);
}

void FloatFieldWriter::VisitRecord(std::string_view name, const RecordAccess& value) {
    if (!Leads(name, true)) return;
    FloatFieldWriter inner(rest_, value_);
    value.visit(value.record, inner);
    written_ = inner.written();
}

}  // namespace platform
