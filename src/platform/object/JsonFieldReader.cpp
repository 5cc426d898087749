/*
 * Fills a record's fields from a parsed JSON tree and reports a mismatch with the field's path
 * instead of stopping. The Visit methods find their node through Find and return when there is
 * none, so a missing key leaves the field as it was. Records, lists and optionals are read by a
 * nested reader that shares the same Context, so records and lists extend context_.path before the
 * nested visit and restore it afterwards. References, events and template checks also need the
 * context's resolver.
 */
#include "platform/object/JsonFieldReader.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "platform/object/SceneResolver.h"

namespace platform {
namespace {

// Tells "not an integer" apart from "out of range": 1e30 has no fraction and passes here, and
// WholeNumber then refuses it for its size.
bool IsWhole(const JsonValue& value) {
    return value.is_number_integer() ||
           (value.is_number_float() && std::trunc(value.get<double>()) == value.get<double>());
}

// The value of a number written without a fraction, in whatever notation ("3", "3e9", "3.0"), or none
// when it has a fraction or lies beyond 64 bits. Read as unsigned, a number above the signed range would
// otherwise wrap (18446744073709551615 to -1).
std::optional<std::int64_t> WholeNumber(const JsonValue& value) {
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(n);
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    // Callers must already know that the value is a number, because get<double> throws on a text.
    const double d = value.get<double>();
    // 2^63 bounds the int64 range exactly; converting anything at or beyond it is undefined.
    constexpr double kLimit = 9223372036854775808.0;
    // The bounds are uneven because -2^63 is a valid int64 while the largest one is 2^63 - 1.
    if (std::trunc(d) != d || d < -kLimit || d >= kLimit) return std::nullopt;
    return static_cast<std::int64_t>(d);
}

// Tests the range before a narrowing cast: for std::int32_t, 2147483647 fits and 2147483648 does
// not.
template <class Integer>
bool Fits(std::int64_t n) {
    return n >= std::numeric_limits<Integer>::min() && n <= std::numeric_limits<Integer>::max();
}

// An authored call's argument, or none (with `problem` set) when it is of no kind an operation takes or
// an integer beyond 32 bits (which would otherwise wrap).
std::optional<CallArgument> ParseArgument(const JsonValue& value, std::string& problem) {
    // An explicit null yields an empty argument, which is a success; nullopt is kept for failures.
    if (value.is_null()) return CallArgument{};
    if (value.is_boolean()) return CallArgument{value.get<bool>()};
    if (value.is_string()) return CallArgument{value.get<std::string>()};
    if (!value.is_number()) {
        problem = "must be a bool, number or text";
        return std::nullopt;
    }
    // A number held as floating, such as 3.0, stays a float even though it is whole, while 3
    // becomes a 32-bit integer. Integer fields differ: they take both.
    if (!value.is_number_integer()) return CallArgument{value.get<float>()};
    const auto whole = WholeNumber(value);
    if (!whole || !Fits<std::int32_t>(*whole)) {
        problem = "is beyond the range of a 32-bit integer";
        return std::nullopt;
    }
    return CallArgument{static_cast<std::int32_t>(*whole)};
}

// A missing key and a value of another kind both read as empty, so the caller cannot tell them
// from an empty text.
std::string Text(const JsonValue& value, const char* key) {
    auto it = value.find(key);
    return it != value.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

}  // namespace

// In an element reader the empty name means the node itself; other names are looked up as keys,
// which needs an object. A null pointer means the key is absent, whereas a JSON null comes back as
// a node, and callers treat the two differently.
const JsonValue* JsonFieldReader::Find(std::string_view name) const {
    if (isElement_ && name.empty()) return &node_;
    if (!node_.is_object()) return nullptr;
    auto it = node_.find(std::string(name));
    return it != node_.end() ? &*it : nullptr;
}

// With the context path "Levels[2]", the name "Time" gives "Levels[2].Time"; an empty name gives
// the element's own path.
std::string JsonFieldReader::PathOf(std::string_view name) const {
    if (name.empty()) return elementPath_;
    return context_.path.empty() ? std::string(name) : context_.path + "." + std::string(name);
}

void JsonFieldReader::Problem(std::string_view name, std::string_view what) const {
    if (context_.problems != nullptr)
        context_.problems->push_back("field '" + PathOf(name) + "': " + std::string(what));
}

void JsonFieldReader::VisitValue(std::string_view name, FieldValue value) {
    const JsonValue* node = Find(name);
    if (node == nullptr) return;
    // Overload resolution prefers the plain bool, text and colour versions of Read to the Number
    // template. Without the bool version, a bool field would land in the template's integer branch
    // and refuse true and false.
    std::visit([&](auto* field) { Read(name, *node, *field); }, value);
}

// Assigns only after the checks pass, so a refused number leaves the old value. For an integer
// field 3.0 reads as 3, while 3.5 is reported.
template <class Number>
void JsonFieldReader::Read(std::string_view name, const JsonValue& node, Number& value) const {
    if constexpr (std::is_integral_v<Number>) {
        if (!IsWhole(node)) return Problem(name, "expected an integer");
        const auto integer = WholeNumber(node);
        if (!integer || !Fits<Number>(*integer)) return Problem(name, "integer out of range");
        value = static_cast<Number>(*integer);
    } else {
        // The parser already refuses a number beyond float's range, so every number fits.
        if (!node.is_number()) return Problem(name, "expected a number");
        value = node.get<Number>();
    }
}

void JsonFieldReader::Read(std::string_view name, const JsonValue& node, bool& value) const {
    if (node.is_boolean()) {
        value = node.get<bool>();
    } else {
        Problem(name, "expected true or false");
    }
}

void JsonFieldReader::Read(std::string_view name, const JsonValue& node, std::string& value) const {
    if (node.is_string()) {
        value = node.get<std::string>();
    } else if (node.is_null()) {
        // Null empties the text, unlike a missing key, which keeps it.
        value.clear();
    } else {
        Problem(name, "expected a text");
    }
}

void JsonFieldReader::Read(std::string_view name, const JsonValue& node, Color& value) const {
    if (node.is_string()) {
        if (auto parsed = Color::FromHex(node.get<std::string>())) {
            value = *parsed;
        } else {
            Problem(name, "expected a colour like \"#RRGGBB\" or \"#RRGGBBAA\"");
        }
        return;
    }
    // Starts from the current colour so that a list of three keeps the alpha: [1, 0, 0] read over
    // an alpha of 0.5 gives (1, 0, 0, 0.5). Filling a copy also keeps the old colour intact when a
    // later entry is not a number.
    float channels[4] = {value.r, value.g, value.b, value.a};
    if (!node.is_array() || node.size() < 3 || node.size() > 4) return Problem(name, "expected a colour");
    for (std::size_t i = 0; i < node.size(); ++i) {
        if (!node[i].is_number()) return Problem(name, "expected a colour");
        channels[i] = node[i].get<float>();
    }
    value = Color{channels[0], channels[1], channels[2], channels[3]};
}

void JsonFieldReader::VisitFloats(std::string_view name, std::span<float> values) {
    const JsonValue* v = Find(name);
    if (v == nullptr) return;
    if (!v->is_array() || v->size() != values.size()) {
        Problem(name, "expected a list of " + std::to_string(values.size()) + " numbers");
        return;
    }
    // Checks the entries before the first write, so a bad list changes none of the values.
    for (const auto& item : *v) {
        if (!item.is_number()) return Problem(name, "expected numbers");
    }
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = (*v)[i].get<float>();
}

void JsonFieldReader::VisitEnum(std::string_view name, const EnumAccess& value) {
    const JsonValue* v = Find(name);
    if (v == nullptr) return;
    // A member may be given by number or by name. Only integer notation counts as a number here:
    // 2.0 is neither an integer node nor a string, so it is reported as lacking a member name.
    if (v->is_number_integer()) {
        const auto number = WholeNumber(*v);
        if (!number || !value.set(value.value, *number))
            Problem(name, v->dump() + " is not the number of a member of this enumeration");
    } else if (!v->is_string()) {
        Problem(name, "expected a member name");
    } else if (!value.parse(value.value, v->get<std::string>())) {
        Problem(name, "'" + v->get<std::string>() + "' is not a member of this enumeration");
    }
}

void JsonFieldReader::VisitRecord(std::string_view name, const RecordAccess& value) {
    const JsonValue* v = Find(name);
    if (v == nullptr) return;
    if (!v->is_object()) return Problem(name, "expected an object");
    // The context is shared with the enclosing reader, so its path must be put back, or later
    // sibling fields would be reported under this record.
    const std::string saved = context_.path;
    context_.path = PathOf(name);
    JsonFieldReader inner(*v, context_);
    value.visit(value.record, inner);
    context_.path = saved;
}

void JsonFieldReader::VisitList(std::string_view name, const ListAccess& value) {
    const JsonValue* v = Find(name);
    if (v == nullptr) return;
    if (!v->is_array()) return Problem(name, "expected a list");
    const std::string path = PathOf(name);
    // The field takes the length of the JSON list, so an empty list empties it. An element that
    // cannot be read is reported and keeps its place, which leaves later indices matching the
    // text.
    value.resize(value.list, v->size());
    for (std::size_t i = 0; i < v->size(); ++i) {
        const std::string elementPath = path + "[" + std::to_string(i) + "]";
        const std::string saved = context_.path;
        context_.path = elementPath;
        // The path is given twice: elementPath names problems of the element itself, whose field
        // name is empty, while context_.path is the prefix for named fields inside it.
        JsonFieldReader element((*v)[i], context_, elementPath);
        value.visitElement(value.list, i, element);
        context_.path = saved;
    }
}

void JsonFieldReader::VisitOptional(std::string_view name, const OptionalAccess& value) {
    const JsonValue* v = Find(name);
    if (v == nullptr) return;
    // Null clears the optional, whereas a missing key has already returned above and keeps it.
    if (v->is_null()) {
        value.reset(value.optional);
        return;
    }
    // A value already held is reused, so an object with few keys changes only those; an empty
    // optional needs a value first for the reader to fill.
    if (!value.has(value.optional)) value.emplace(value.optional);
    JsonFieldReader element(*v, context_, PathOf(name));
    value.visitValue(value.optional, element);
}

void JsonFieldReader::VisitReference(std::string_view name, const ReferenceAccess& value) {
    const JsonValue* v = Find(name);
    // Without a resolver an id cannot be turned into an object, so the reference stays as it is,
    // even for null.
    if (v == nullptr || context_.resolver == nullptr) return;
    if (v->is_null() || (v->is_string() && v->get<std::string>().empty())) {
        value.assign(value.ref, nullptr);
        return;
    }
    if (!v->is_string()) return Problem(name, "expected the id of an object");
    const std::string id = v->get<std::string>();
    GameObject* target = context_.resolver->Resolve(id);
    if (target == nullptr) return Problem(name, "dangling reference to '" + id + "'");
    if (!value.assign(value.ref, target))
        Problem(name, "object '" + id + "' has no component of the referenced type");
}

void JsonFieldReader::VisitTemplate(std::string_view name, TemplateReference& value) {
    // The path is stored like any other text and stays stored if the resolver rejects it; the
    // check only adds a problem.
    VisitValue(name, &value.path);
    if (context_.resolver == nullptr || Find(name) == nullptr || value.path.empty()) return;
    std::string reason;
    if (!context_.resolver->CheckTemplate(value.path, reason)) Problem(name, reason);
}

void JsonFieldReader::VisitEvent(std::string_view name, AuthoredEvent& value) {
    const JsonValue* v = Find(name);
    if (v == nullptr || context_.resolver == nullptr) return;
    if (!v->is_array()) return Problem(name, "expected a list of calls");
    // The JSON list replaces the old calls instead of adding to them. Clearing waits until the
    // value is known to be a list, so a wrong kind keeps the old calls.
    value.Calls().clear();
    for (const auto& entry : *v) {
        if (!entry.is_object()) {
            Problem(name, "expected a call object");
            continue;
        }
        AuthoredCall call{
            Text(entry, "target"), Text(entry, "component"), Text(entry, "operation"), {}, {}, {}};
        if (auto it = entry.find("argument"); it != entry.end()) {
            std::string problem;
            auto argument = ParseArgument(*it, problem);
            if (!argument) {
                Problem(name, "the argument of " + call.operation + " " + problem);
                continue;
            }
            call.argument = *argument;
        }
        std::string reason;
        // Runs after the argument is set, so the resolver receives the complete call. A refused
        // call is reported and dropped while the loop goes on: if the second of three fails, the
        // first and third remain in order.
        if (!context_.resolver->Bind(call, reason)) {
            Problem(name, reason);
            continue;
        }
        value.Calls().push_back(std::move(call));
    }
}

}  // namespace platform
