/*
 * Looks up registered component types by name or by C++ type, and uses a found descriptor to add
 * components to objects or search the live ones.
 */
#include "platform/object/ComponentRegistry.h"

#include "platform/object/GameObject.h"
#include "platform/object/Object.h"

namespace platform {

const ComponentOperation* ComponentType::FindOperation(std::string_view operation) const {
    auto it = operations.find(operation);
    return it != operations.end() ? &it->second : nullptr;
}

Component& ComponentType::AddTo(GameObject& object) const {
    return *object.AddComponent(create(), callbacks);
}

Component* ComponentType::FindFirst() const {
    Component* found = nullptr;
    Object::VisitComponents(false, [&](Component& c) {
        if (std::type_index(typeid(c)) == type) found = &c;
        // Returning false ends the visit, so the first match is kept and later ones cannot
        // overwrite it.
        return found == nullptr;
    });
    return found;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    auto it = types_.find(name);
    return it != types_.end() ? &it->second : nullptr;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    // Two lookups, type to name and then name to descriptor, because byType_ stores names.
    return it != byType_.end() ? Find(it->second) : nullptr;
}

}  // namespace platform
