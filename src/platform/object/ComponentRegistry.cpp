#include "platform/object/ComponentRegistry.h"

namespace platform {

const ComponentOperation* ComponentType::FindOperation(std::string_view operation) const {
    auto it = operations.find(operation);
    return it != operations.end() ? &it->second : nullptr;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    auto it = types_.find(name);
    return it != types_.end() ? &it->second : nullptr;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it != byType_.end() ? Find(it->second) : nullptr;
}

}  // namespace platform
