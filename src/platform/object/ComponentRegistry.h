#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "platform/object/AuthoredEvent.h"
#include "platform/object/Component.h"
#include "platform/object/FieldVisitor.h"
#include "platform/object/OperationAdapter.h"

namespace platform {

class GameObject;

/// What scene files may say about one component type: its name, how to make one, its fields and the
/// operations that authored calls and animation events may invoke.
struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    ComponentCallbacks callbacks;
    std::function<void(Component&, FieldVisitor&)> fields;
    std::map<std::string, ComponentOperation, std::less<>> operations;

    const ComponentOperation* FindOperation(std::string_view operation) const;
    /// Adds a new component of this type to `object`; a layer can so make another's component by its
    /// registered name without linking it.
    Component& AddTo(GameObject& object) const;
    /// The first live component of exactly this type in the loaded scenes, in creation order, or none.
    Component* FindFirst() const;
};

/// Type names → factories and descriptors. Filled once at start-up by explicit registration calls.
class ComponentRegistry {
public:
    template <class T>
    class Builder {
    public:
        explicit Builder(ComponentType& type) : type_(type) {}
        /// Registers `method` (no argument, or one bool, integer, float, string or enumeration) under
        /// its exact name.
        template <class Method>
        Builder& Operation(std::string name, Method method) {
            type_.operations[std::move(name)] = MakeOperation<T>(method);
            return *this;
        }

    private:
        ComponentType& type_;
    };

    template <class T>
    Builder<T> Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>);
        ComponentType type;
        type.name = name;
        type.type = typeid(T);
        type.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        type.callbacks = ComponentCallbacks::Of<T>();
        if constexpr (HasFields<T>) {
            type.fields = [](Component& c, FieldVisitor& v) { static_cast<T&>(c).Fields(v); };
        }
        auto& stored = types_[name] = std::move(type);
        byType_[stored.type] = name;
        return Builder<T>(stored);
    }

    const ComponentType* Find(std::string_view name) const;
    const ComponentType* Find(std::type_index type) const;
    const ComponentType* TypeOf(const Component& component) const { return Find(typeid(component)); }
    /// Every registered type, by name.
    const std::map<std::string, ComponentType, std::less<>>& types() const { return types_; }

private:
    std::map<std::string, ComponentType, std::less<>> types_;
    std::map<std::type_index, std::string> byType_;
};

}  // namespace platform
