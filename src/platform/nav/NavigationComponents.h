#pragma once

namespace platform {

class ComponentRegistry;

/// Registers the navigation components ("NavMeshAgent", "NavMeshArea", "ThirdPersonCharacter") so that
/// scenes and templates can use them.
void RegisterNavigationComponents(ComponentRegistry& registry);

}  // namespace platform
