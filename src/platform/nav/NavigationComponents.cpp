/*
 * Ties component types to name strings in the registry; changing a string here breaks the scenes
 * and templates that refer to a component by it.
 */
#include "platform/nav/NavigationComponents.h"

#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshArea.h"
#include "platform/nav/ThirdPersonCharacter.h"
#include "platform/object/ComponentRegistry.h"

namespace platform {

void RegisterNavigationComponents(ComponentRegistry& registry) {
    registry.Register<NavMeshAgent>("NavMeshAgent");
    registry.Register<NavMeshArea>("NavMeshArea");
    registry.Register<ThirdPersonCharacter>("ThirdPersonCharacter");
}

}  // namespace platform
