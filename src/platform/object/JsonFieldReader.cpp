#include "platform/object/JsonFieldReader.h"

#include <cmath>
#include <limits>

#include "platform/object/SceneResolver.h"

namespace platform {
namespace {

std::optional<CallArgument> ParseArgument(const JsonValue& value) {
    if (value.is_null()) return CallArgument{};
    if (value.is_boolean()) return CallArgument{value.get<bool>()};
    if (value.is_number_integer()) return CallArgument{static_cast<std::int32_t>(value.get<std::int64_t>())};
    if (value.is_number()) return CallArgument{value.get<float>()};
    if (value.is_string()) return CallArgument{value.get<std::string>()};
    return std::nullopt;
}

std::string Text(const JsonValue& value, const char* key) {
    auto it = value.find(key);
    return it != value.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

}  // namespace

const JsonValue* JsonFieldReader::Find(std::string_view name) const {
    if (isElement_ && name.empty()) return &node_;
    if (!node_.is_object()) return nullptr;
    auto it = node_.find(std::string(name));
    return it != node_.end() ? &*it : nullptr;
}

std::string JsonFieldReader::PathOf(std::string_view name) const {
    if (name.empty()) return elementPath_;
    return context_.path.empty() ? std::string(name) : context_.path + "." + std::string(name);
}

void JsonFieldReader::Problem(std::string_view name, std::string_view what) const {
    if (context_.problems != nullptr)
        context_.problems->push_back("field '" + PathOf(name) + "': " + std::string(what));
}

template <class Number>
void JsonFieldReader::ReadNumber(std::string_view name, Number& value, bool integral) {
    const JsonValue* v = Find(name);
    if (v == nullptr) return;
    if (!v->is_number()) {
        Problem(name, integral ? "expected an integer" : "expected a number");
        return;
    }
    if (!integral) {
        value = v->get<Number>();
        return;
    }
    if (v->is_number_integer()) {
        const auto n = v->get<std::int64_t>();
        if (n < std::numeric_limits<Number>::min() || n > std::numeric_limits<Number>::max()) {
            Problem(name, "integer out of range");
            return;
        }
        value = static_cast<Number>(n);
        return;
    }
    const double d = v->get<double>();
    if (std::trunc(d) != d) {
        Problem(name, "expected an integer");
        return;
    }
    value = static_cast<Number>(d);
}

void JsonFieldReader::Visit(std::string_view name, bool& value) {
    const JsonValue* v = Find(name);
    if (v == nullptr) return;
    if (v->is_boolean()) {
        value = v->get<bool>();
    } else {
        Problem(name, "expected true or false");
    }
}

void JsonFieldReader::Visit(std::string_view name, std::int32_t& value) {
    ReadNumber(name, value, true);
}
void JsonFieldReader::Visit(std::string_view name, std::int64_t& value) {
    ReadNumber(name, value, true);
}
void JsonFieldReader::Visit(std::string_view name, float& value) {
    ReadNumber(name, value, false);
}
void JsonFieldReader::Visit(std::string_view name, double& value) {
    ReadNumber(name, value, false);
}

void JsonFieldReader::Visit(std::string_view name, std::string& value) {
    const JsonValue* v = Find(name);
    if (v == nullptr) return;
    if (v->is_string()) {
        value = v->get<std::string>();
    } else if (v->is_null()) {
        value.clear();
    } else {
        Problem(name, "expected a text");
    }
}

void JsonFieldReader::Visit(std::string_view name, Color& value) {
    const JsonValue* v = Find(name);
    if (v == nullptr) return;
    if (v->is_string()) {
        if (auto parsed = Color::FromHex(v->get<std::string>())) {
            value = *parsed;
        } else {
            Problem(name, "expected a colour like \"#RRGGBB\" or \"#RRGGBBAA\"");
        }
        return;
    }
    float channels[4] = {value.r, value.g, value.b, value.a};
    if (!v->is_array() || v->size() < 3 || v->size() > 4) {
        Problem(name, "expected a colour");
        return;
    }
    for (std::size_t i = 0; i < v->size(); ++i) {
        if (!(*v)[i].is_number()) return Problem(name, "expected a colour");
        channels[i] = (*v)[i].get<float>();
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
    for (const auto& item : *v) {
        if (!item.is_number()) return Problem(name, "expected numbers");
    }
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = (*v)[i].get<float>();
}

void JsonFieldReader::VisitEnum(std::string_view name, const EnumAccess& value) {
    const JsonValue* v = Find(name);
    if (v == nullptr) return;
    if (v->is_number_integer()) {
        value.set(value.value, v->get<std::int64_t>());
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
    value.resize(value.list, v->size());
    for (std::size_t i = 0; i < v->size(); ++i) {
        const std::string elementPath = path + "[" + std::to_string(i) + "]";
        const std::string saved = context_.path;
        context_.path = elementPath;
        JsonFieldReader element((*v)[i], context_, elementPath);
        value.visitElement(value.list, i, element);
        context_.path = saved;
    }
}

void JsonFieldReader::VisitOptional(std::string_view name, const OptionalAccess& value) {
    const JsonValue* v = Find(name);
    if (v == nullptr) return;
    if (v->is_null()) {
        value.reset(value.optional);
        return;
    }
    if (!value.has(value.optional)) value.emplace(value.optional);
    JsonFieldReader element(*v, context_, PathOf(name));
    value.visitValue(value.optional, element);
}

void JsonFieldReader::VisitReference(std::string_view name, const ReferenceAccess& value) {
    const JsonValue* v = Find(name);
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
    Visit(name, value.path);
    if (context_.resolver == nullptr || Find(name) == nullptr || value.path.empty()) return;
    std::string reason;
    if (!context_.resolver->CheckTemplate(value.path, reason)) Problem(name, reason);
}

void JsonFieldReader::VisitEvent(std::string_view name, AuthoredEvent& value) {
    const JsonValue* v = Find(name);
    if (v == nullptr || context_.resolver == nullptr) return;
    if (!v->is_array()) return Problem(name, "expected a list of calls");
    value.Calls().clear();
    for (const auto& entry : *v) {
        if (!entry.is_object()) {
            Problem(name, "expected a call object");
            continue;
        }
        AuthoredCall call{
            Text(entry, "target"), Text(entry, "component"), Text(entry, "operation"), {}, {}, {}};
        if (auto it = entry.find("argument"); it != entry.end()) {
            auto argument = ParseArgument(*it);
            if (!argument) {
                Problem(name, "the argument of " + call.operation + " must be a bool, number or text");
                continue;
            }
            call.argument = *argument;
        }
        std::string reason;
        if (!context_.resolver->Bind(call, reason)) {
            Problem(name, reason);
            continue;
        }
        value.Calls().push_back(std::move(call));
    }
}

}  // namespace platform
