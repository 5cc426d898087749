#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/object/AuthoredEvent.h"
#include "platform/object/Color.h"
#include "platform/object/EnumNames.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/TemplateReference.h"

namespace platform {

class FieldVisitor;

// Type-erased views of the field kinds that need a template on the caller's side. The visitor itself
// stays non-template, so the JSON code lives in one translation unit.

/// A field of one of the plain kinds.
using FieldValue = std::variant<bool*, std::int32_t*, std::int64_t*, float*, double*, std::string*, Color*>;

struct EnumAccess {
    void* value;
    std::string (*name)(const void* value);
    /// Sets the member named so; false (the field kept) for a name outside the table.
    bool (*parse)(void* value, std::string_view name);
    std::int64_t (*get)(const void* value);
    /// Sets the member with this number; false (the field kept) for a number outside the table, so no
    /// file or server reply can give a field a value the enumeration does not define.
    bool (*set)(void* value, std::int64_t number);
};

struct RecordAccess {
    void* record;
    void (*visit)(void* record, FieldVisitor& visitor);
};

struct ListAccess {
    void* list;
    std::size_t (*size)(const void* list);
    void (*resize)(void* list, std::size_t size);
    /// Visits element `index` as a field with an empty name.
    void (*visitElement)(void* list, std::size_t index, FieldVisitor& visitor);
};

struct OptionalAccess {
    void* optional;
    bool (*has)(const void* optional);
    void (*reset)(void* optional);
    void (*emplace)(void* optional);
    /// Visits the held value as a field with an empty name; only valid when it has one.
    void (*visitValue)(void* optional, FieldVisitor& visitor);
};

struct ReferenceAccess {
    void* ref;
    /// The object the reference points into, or nullptr.
    GameObject* (*target)(const void* ref);
    /// Points the reference at `object` (its transform, or its first component of the referenced type).
    /// False when the object has no such component.
    bool (*assign)(void* ref, GameObject* object);
};

template <class T>
concept HasFields = requires(T& t, FieldVisitor& v) {
    t.Fields(v);
};

template <class T>
struct IsStdVector : std::false_type {};
template <class T>
struct IsStdVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsStdOptional : std::false_type {};
template <class T>
struct IsStdOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

/// Walks the fields a type declares in `template <class V> void Fields(V& v)`, by their exact names and
/// in declaration order. JSON reading and writing, scene loading and debug dumps are visitors.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    /// Bools, integers, floating-point numbers, texts and colours.
    virtual void VisitValue(std::string_view name, FieldValue value) = 0;
    /// Fixed-size float tuples: glm vectors and quaternions (x, y, z, w).
    virtual void VisitFloats(std::string_view name, std::span<float> values) = 0;
    virtual void VisitRecord(std::string_view name, const RecordAccess& value) = 0;
    // The kinds below are passed over by a visitor that does not override them.
    virtual void VisitEnum(std::string_view /*name*/, const EnumAccess& /*value*/) {}
    virtual void VisitList(std::string_view /*name*/, const ListAccess& /*value*/) {}
    virtual void VisitOptional(std::string_view /*name*/, const OptionalAccess& /*value*/) {}
    virtual void VisitReference(std::string_view /*name*/, const ReferenceAccess& /*value*/) {}
    virtual void VisitEvent(std::string_view /*name*/, AuthoredEvent& /*value*/) {}
    /// Visitors that only see text take a template field as its resource path.
    virtual void VisitTemplate(std::string_view name, TemplateReference& value) {
        VisitValue(name, &value.path);
    }

    template <class T>
    void operator()(std::string_view name, T& value);
};

template <HasFields T>
RecordAccess MakeRecordAccess(T& record) {
    return {&record, [](void* r, FieldVisitor& v) { static_cast<T*>(r)->Fields(v); }};
}

namespace field_detail {

template <class T>
ReferenceAccess MakeReferenceAccess(Ref<T>& ref) {
    return {&ref,
            [](const void* r) -> GameObject* {
                T* target = static_cast<const Ref<T>*>(r)->Get();
                if constexpr (std::is_same_v<T, GameObject>) {
                    return target;
                } else {
                    return target != nullptr ? target->gameObject() : nullptr;
                }
            },
            [](void* r, GameObject* object) {
                auto& ref = *static_cast<Ref<T>*>(r);
                if (object == nullptr) {
                    ref.Reset();
                    return true;
                }
                if constexpr (std::is_same_v<T, GameObject>) {
                    ref.Reset(object);
                } else if constexpr (std::is_same_v<T, Transform>) {
                    ref.Reset(&object->transform());
                } else {
                    ref.Reset(object->template GetComponent<T>());
                }
                return static_cast<bool>(ref);
            }};
}

template <class E>
EnumAccess MakeEnumAccess(E& value) {
    return {&value, [](const void* v) { return EnumName(*static_cast<const E*>(v)); },
            [](void* v, std::string_view name) {
                auto parsed = ParseEnum<E>(name);
                if (parsed) *static_cast<E*>(v) = *parsed;
                return parsed.has_value();
            },
            [](const void* v) { return static_cast<std::int64_t>(*static_cast<const E*>(v)); },
            [](void* v, std::int64_t n) {
                auto member = EnumFromNumber<E>(n);
                if (member) *static_cast<E*>(v) = *member;
                return member.has_value();
            }};
}

template <class L>
ListAccess MakeListAccess(L& list) {
    return {&list, [](const void* l) { return static_cast<const L*>(l)->size(); },
            [](void* l, std::size_t n) { static_cast<L*>(l)->resize(n); },
            [](void* l, std::size_t i, FieldVisitor& v) { v(std::string_view{}, (*static_cast<L*>(l))[i]); }};
}

template <class O>
OptionalAccess MakeOptionalAccess(O& optional) {
    return {&optional, [](const void* o) { return static_cast<const O*>(o)->has_value(); },
            [](void* o) { static_cast<O*>(o)->reset(); }, [](void* o) { static_cast<O*>(o)->emplace(); },
            [](void* o, FieldVisitor& v) { v(std::string_view{}, **static_cast<O*>(o)); }};
}

template <class T>
inline constexpr bool IsPrimitive =
    std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> ||
    std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, std::string> ||
    std::is_same_v<T, Color>;

template <class T>
inline constexpr bool IsFloatTuple = std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
                                     std::is_same_v<T, glm::vec4> || std::is_same_v<T, glm::quat>;

template <class T>
inline constexpr bool AlwaysFalse = false;

}  // namespace field_detail

template <class T>
void FieldVisitor::operator()(std::string_view name, T& value) {
    using namespace field_detail;
    if constexpr (IsPrimitive<T>) {
        VisitValue(name, &value);
    } else if constexpr (IsFloatTuple<T>) {
        VisitFloats(name, std::span<float>(&value[0], static_cast<std::size_t>(T::length())));
    } else if constexpr (NamedEnum<T>) {
        VisitEnum(name, MakeEnumAccess(value));
    } else if constexpr (IsStdVector<T>::value) {
        VisitList(name, MakeListAccess(value));
    } else if constexpr (IsStdOptional<T>::value) {
        VisitOptional(name, MakeOptionalAccess(value));
    } else if constexpr (IsRef<T>::value) {
        VisitReference(name, MakeReferenceAccess(value));
    } else if constexpr (std::is_same_v<T, AuthoredEvent>) {
        VisitEvent(name, value);
    } else if constexpr (std::is_same_v<T, TemplateReference>) {
        VisitTemplate(name, value);
    } else if constexpr (HasFields<T>) {
        VisitRecord(name, MakeRecordAccess(value));
    } else {
        static_assert(AlwaysFalse<T>, "this field type has no descriptor");
    }
}

}  // namespace platform
